// What the renderer needs of the camera: where it looks and how much it shows.
#pragma once
#include "platform/base/Math.h"

namespace fb {

constexpr float kDefaultFieldOfView = 43.0f;  // degrees
constexpr float kDefaultHalfHeight = 6.75f;   // world units shown above the centre at the default view
constexpr float kDefaultAspect = 16.0f / 9.0f;

// The orthographic half height matching a field of view in degrees: proportional to
// tan(fov / 2), scaled so that the default view is 13.5 units tall.
float halfHeightForFov(float fovDegrees);

struct CameraState {
    Vec2 centre;                            // world point at the middle of the screen
    float halfHeight = kDefaultHalfHeight;  // world units from the centre to the top edge
    float aspect = kDefaultAspect;          // width / height of the screen

    float halfWidth() const { return halfHeight * aspect; }
    // The world point at the screen's top-right corner.
    Vec2 topRight() const { return centre + Vec2{halfWidth(), halfHeight}; }
    Vec2 bottomLeft() const { return centre - Vec2{halfWidth(), halfHeight}; }
};

}  // namespace fb
