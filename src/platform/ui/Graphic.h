// The base of every visible widget (texts, images): a colour, whether it catches the
// pointer, and the tint its button gives it. It draws its RectTransform's rect on the
// screen, in the "UI" sorting layer at its canvas's sorting order, in hierarchy order.
#pragma once
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"

namespace fb {

class RectTransform;

class Graphic : public Drawable {
public:
    Color color = {1, 1, 1, 1};
    bool raycastTarget = true;
    // Multiplied into the colour by the button or toggle that drives this graphic.
    Color stateTint = {1, 1, 1, 1};

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    RectTransform* rectTransform() const;
    // True when a screen point falls on this graphic: active, a raycast target, not under a
    // group that lets the pointer through, inside its rect and inside every mask above.
    bool raycast(Vec2 screen) const;
    // The colour it is drawn with: colour × state tint × the groups' alpha.
    Color drawColor() const;

protected:
    // Sets up the painter for drawing in this graphic's layout space (screen, "UI" layer,
    // canvas order, masks). False when there is nothing to draw.
    bool beginDraw(Painter& painter) const;
};

// True when `screen` is inside every RectMask above `o` (not counting `o` itself).
bool insideMasks(const Object& o, Vec2 screen);

}  // namespace fb
