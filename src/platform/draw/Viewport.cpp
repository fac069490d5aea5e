#include "platform/draw/Viewport.h"

#include <algorithm>
#include <cmath>

namespace fb {

Viewport Viewport::fit(int outputWidth, int outputHeight) {
    float w = float(std::max(outputWidth, 1)), h = float(std::max(outputHeight, 1));
    float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    // Whole pixels, so the bars and the picture meet on a pixel edge.
    float vw = std::round(kCanvasWidth * scale), vh = std::round(kCanvasHeight * scale);
    float x = std::floor((w - vw) * 0.5f), y = std::floor((h - vh) * 0.5f);
    return {{x, y, vw, vh}, scale};
}

}  // namespace fb
