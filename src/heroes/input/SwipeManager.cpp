/*
 * Tracks one press as a small state machine. Pressing stores the start point and arms canSwipe,
 * held frames measure the drag from there, and a recognised direction disarms it until the next
 * press or release.
 */
#include "heroes/input/SwipeManager.h"

#include <cmath>

#include "platform/input/Input.h"

namespace fb {

void SwipeManager::DetectSwipe() {
    const Input& in = Input::global();
    if (in.pointerDown()) {
        canSwipe = true;
        firstPressPos_ = in.pointerPosition();
        return;
    }
    if (!in.pointerHeld()) {
        canSwipe = true;
        swipeDirection = SwipeState::None;
        return;
    }
    // Runs on the frame after a report: it clears the direction, and canSwipe being false keeps
    // the rest of the hold silent.
    if (swipeDirection != SwipeState::None || !canSwipe) {
        canSwipe = false;
        swipeDirection = SwipeState::None;
        return;
    }
    secondPressPos_ = in.pointerPosition();
    // Canvas y grows downwards; the rule reads y upwards.
    currentSwipe_ = {secondPressPos_.x - firstPressPos_.x, firstPressPos_.y - secondPressPos_.y};
    const float length = std::sqrt(currentSwipe_.x * currentSwipe_.x + currentSwipe_.y * currentSwipe_.y);
    if (length < minSwipeLength) {
        swipeDirection = SwipeState::None;
        return;
    }
    if (length < 0.00001f) return;
    const Vec2 d = currentSwipe_ * (1.0f / length);
    // Each band reaches 30 degrees either side of its axis. A drag 60 right and 10 up normalises
    // to about (0.99, 0.16), so it is Right. Diagonals between the bands give None and are
    // measured again next frame.
    const bool alongY = d.x > -0.5f && d.x < 0.5f, alongX = d.y > -0.5f && d.y < 0.5f;
    SwipeState s = SwipeState::None;
    if (d.y > 0 && alongY) s = SwipeState::Up;
    else if (d.y < 0 && alongY) s = SwipeState::Down;
    else if (alongX && d.x < 0) s = SwipeState::Left;
    else if (alongX && d.x > 0) s = SwipeState::Right;
    if (s == SwipeState::None) return;
    swipeDirection = s;
    canSwipe = false;
}

}  // namespace fb
