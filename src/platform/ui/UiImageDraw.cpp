#include <algorithm>
#include <cmath>

#include "platform/draw/Painter.h"
#include "platform/draw/Sprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {
// A pie from the top of `r`, `amount` of a full turn, clipped to the rect. A round image
// (corners of half its size or more) empties as a disc, any other as the whole rect.
Path pie(const Rect& r, float amount, bool clockwise, bool round) {
    Vec2 c = r.centre();
    float radius = round ? std::min(r.w, r.h) * 0.5f : std::sqrt(r.w * r.w + r.h * r.h) * 0.5f;
    // Screen space is y down: angle 0 points right, a growing angle turns clockwise.
    float start = -kPi * 0.5f;
    float end = start + (clockwise ? 1.0f : -1.0f) * amount * 2.0f * kPi;
    Path p;
    p.moveTo(c).arc(c, radius, start, end).close();
    return p;
}
}  // namespace

void UiImage::draw(Painter& painter) {
    if (!beginDraw(painter)) return;
    Rect r = rectTransform()->rect();
    Color c = drawColor();
    if (fill != FillMethod::None && fillAmount <= 0.0f) return;
    if (fill == FillMethod::Radial && fillAmount < 1.0f) {
        // A radial fill shows as a pie of the colour over the rect (the sprite's shape is not
        // kept: the painter clips by rectangles only).
        painter.clipTo(r);
        const bool round = sprite.empty() && cornerRadius >= std::min(r.w, r.h) * 0.5f;
        painter.fill(pie(r, clamp01(fillAmount), fillForward, round), Paint::solid(c));
        return;
    }
    Rect shown = filledRect(r);
    if (shown.w <= 0 || shown.h <= 0) return;
    if (shown != r) painter.clipTo(shown);
    if (!sprite.empty()) {
        Sprites::draw(sprite, painter, r, c);  // an unknown name draws nothing
        return;
    }
    if (cornerRadius > 0) painter.fillRoundRect(r, cornerRadius, Paint::solid(c));
    else painter.fillRect(r, Paint::solid(c));
}

void RawImage::draw(Painter& painter) {
    if (!image || !beginDraw(painter)) return;
    painter.image(image.get(), rectTransform()->rect(), drawColor());
}

}  // namespace fb
