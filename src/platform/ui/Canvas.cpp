#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace fb {

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    float w = std::log2(screenSize.x / referenceResolution.x);
    float h = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(lerp(w, h, clamp01(matchWidthOrHeight)));
}

void SafeArea::apply() {
    RectTransform* rt = object().getComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!rt || !canvas) return;
    // Meant as a direct child of the canvas (or of a full-screen panel).
    Insets in = canvas->safeArea;
    rt->stretch({in.left, in.top}, {in.right, in.bottom});
}

}  // namespace fb
