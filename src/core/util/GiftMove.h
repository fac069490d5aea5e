// A menu decoration that runs around the border of a rectangle: it starts at the top-left
// corner of `imgBound` (whose child it is, anchored at its centre), then loops right by the
// width, down by the height, left and up, each side in `time` seconds, linear. It pauses
// while inactive and goes on where it was when active again.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace fb {

class RectTransform;

class GiftMove : public Component {
public:
    float time = 1.0f;            // seconds per side
    Ref<RectTransform> imgBound;  // the rectangle whose border is followed

    void onStart() override;
    void onActivated() override { move_.play(); }
    void onDeactivated() override { move_.pause(); }

private:
    void Step(int side);
    TweenHandle move_;
};

}  // namespace fb
