// Turns a one-finger drag into a swipe direction for the menu screens (level pages,
// the bag grid). A swipe reports for one frame per press.
#pragma once
#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fb {

enum class SwipeState : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

class SwipeManager : public Component {
public:
    // The direction of this frame, shared by every screen.
    static inline SwipeState swipeDirection = SwipeState::None;

    float minSwipeLength = 50.0f;  // canvas units
    bool canSwipe = false;

    void DetectSwipe();
    void onUpdate() override { DetectSwipe(); }

private:
    Vec2 firstPressPos_, secondPressPos_, currentSwipe_;
};

}  // namespace fb
