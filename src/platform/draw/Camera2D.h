// The world camera: an orthographic view with y up, centred on a world point. Its height
// is given as a half height in world units, or derived from a field of view the way the
// game's content is tuned (43° shows 13.5 units of height).
#pragma once
#include "platform/base/Math.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Viewport.h"

namespace fb {

struct Camera2D {
    Vec2 centre = {};
    float halfHeight = 6.75f;  // world units from the centre to the top edge of the view

    static constexpr float kDefaultFov = 43.0f;
    static constexpr float kDefaultViewHeight = 13.5f;  // world height shown at the default field of view
    // The half height matching a field of view in degrees (proportional to tan(fov / 2)).
    static float halfHeightForFov(float fovDegrees);
    void setFov(float fovDegrees) { halfHeight = halfHeightForFov(fovDegrees); }

    float halfWidth() const { return halfHeight * (kCanvasWidth / kCanvasHeight); }
    float canvasUnitsPerWorldUnit() const { return (kCanvasHeight * 0.5f) / halfHeight; }
    Rect visibleWorld() const;  // min corner bottom-left

    // World ↔ reference canvas (1280×720, y down).
    Vec2 worldToCanvas(Vec2 world) const;
    Vec2 canvasToWorld(Vec2 canvas) const;
    // World ↔ output pixels, through the letterboxed viewport.
    Vec2 worldToPixel(Vec2 world, const Viewport& vp) const { return vp.canvasToPixel(worldToCanvas(world)); }
    Vec2 pixelToWorld(Vec2 pixel, const Viewport& vp) const { return canvasToWorld(vp.pixelToCanvas(pixel)); }
    Vec2 topRightWorld() const { return centre + Vec2{halfWidth(), halfHeight}; }
};

}  // namespace fb
