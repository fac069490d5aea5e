// The swipe rule shared by the menu screens: a drag becomes a direction once it is long
// enough and clearly along one axis (a 45-degree diagonal is neither).
#pragma once
#include "platform/base/Math.h"

namespace fb {

enum class SwipeDirection { None, Up, Down, Left, Right };

// `delta` is the drag from the press point in canvas units (y down, so a finger moving up
// the screen has delta.y < 0). None while shorter than `minLength` or off-axis: the
// normalised vector must have |other axis| < 0.5.
SwipeDirection classifySwipe(Vec2 delta, float minLength = 50.0f);

}  // namespace fb
