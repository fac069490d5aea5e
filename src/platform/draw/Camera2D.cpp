/*
 * Converts between world and canvas with one scale taken from the half height, flipping y because
 * it points up in the world.
 */
#include "platform/draw/Camera2D.h"

#include <cmath>

namespace fb {

float Camera2D::halfHeightForFov(float fovDegrees) {
    float reference = std::tan(kDefaultFov * 0.5f * kDegToRad);
    return kDefaultViewHeight * 0.5f * std::tan(fovDegrees * 0.5f * kDegToRad) / reference;
}

Rect Camera2D::visibleWorld() const {
    return {centre.x - halfWidth(), centre.y - halfHeight, halfWidth() * 2, halfHeight * 2};
}

Vec2 Camera2D::worldToCanvas(Vec2 world) const {
    float k = canvasUnitsPerWorldUnit();
    // At half height 6.75 the scale is 360 / 6.75 = 53.3, so a point one unit above the centre
    // lands at y 306.7.
    return {kCanvasWidth * 0.5f + (world.x - centre.x) * k, kCanvasHeight * 0.5f - (world.y - centre.y) * k};
}

Vec2 Camera2D::canvasToWorld(Vec2 canvas) const {
    float k = canvasUnitsPerWorldUnit();
    return {centre.x + (canvas.x - kCanvasWidth * 0.5f) / k, centre.y - (canvas.y - kCanvasHeight * 0.5f) / k};
}

}  // namespace fb
