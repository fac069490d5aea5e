/*
 * Compares the normalised drag with each axis; a cross component under 0.5 means within 30 degrees
 * of it.
 */
#include "platform/input/Swipe.h"

namespace fb {

SwipeDirection classifySwipe(Vec2 delta, float minLength) {
    // The tiny fixed limit keeps a zero drag from being normalised even when `minLength` is 0.
    if (delta.length() < minLength || delta.length() < 0.00001f) return SwipeDirection::None;
    Vec2 n = delta.normalized();
    float up = -n.y;  // screen up
    if (n.x > -0.5f && n.x < 0.5f) return up > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    if (up > -0.5f && up < 0.5f) return n.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return SwipeDirection::None;
}

}  // namespace fb
