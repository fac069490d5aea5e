/*
 * Turns a field of view into an orthographic half height, clamped where the tangent stays finite
 * and positive.
 */
#include "platform/camera/CameraState.h"

#include <cmath>

namespace fb {

float halfHeightForFov(float fovDegrees) {
    static const float k = kDefaultHalfHeight / std::tan(kDefaultFieldOfView * 0.5f * kDegToRad);
    float fov = clamp(fovDegrees, 1.0f, 179.0f);
    return k * std::tan(fov * 0.5f * kDegToRad);
}

}  // namespace fb
