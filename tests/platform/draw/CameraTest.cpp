/*
 * Checks the conversions between world units, the 1280 by 720 canvas and window pixels. Camera2D
 * maps world to canvas, and Viewport then places and scales that canvas inside the window.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw/Camera2D.h"
#include "platform/draw/Viewport.h"

namespace fb {
namespace {

TEST(Camera2D, FieldOfViewMapsToViewHeight) {
    EXPECT_NEAR(Camera2D::halfHeightForFov(43) * 2, 13.5f, 1e-4f);
    for (float fov : {40.0f, 45.0f}) {
        float expected = 13.5f * std::tan(fov * 0.5f * kDegToRad) / std::tan(21.5f * kDegToRad);
        EXPECT_NEAR(Camera2D::halfHeightForFov(fov) * 2, expected, 1e-4f) << fov;
    }
    EXPECT_LT(Camera2D::halfHeightForFov(40), Camera2D::halfHeightForFov(45));
}

TEST(Camera2D, WorldToCanvasAndBack) {
    Camera2D cam;
    cam.centre = {10, 2};
    cam.setFov(43);
    EXPECT_EQ(cam.worldToCanvas({10, 2}), (Vec2{640, 360}));
    // World y points up and canvas y down, so the upper edge of the view lands on canvas y = 0.
    Vec2 top = cam.worldToCanvas({10, 2 + cam.halfHeight});
    EXPECT_NEAR(top.y, 0, 1e-3f);
    Vec2 right = cam.worldToCanvas({10 + cam.halfWidth(), 2});
    EXPECT_NEAR(right.x, 1280, 1e-3f);
    Vec2 w = cam.canvasToWorld(cam.worldToCanvas({3.5f, -1.25f}));
    EXPECT_NEAR(w.x, 3.5f, 1e-4f);
    EXPECT_NEAR(w.y, -1.25f, 1e-4f);
    EXPECT_NEAR(cam.topRightWorld().x, 10 + 6.75f * 16 / 9, 1e-4f);
}

TEST(Viewport, LetterboxesTo16By9) {
    struct Case {
        int w, h;
        Rect expected;
        float scale;
    };
    // The tighter side sets the scale, and the rest is split into two bars. For 1000x1000 the
    // height is 562.5, rounded to 563, and the bar of 218.5 becomes 218. The scale keeps the exact
    // 1000 / 1280 and not the rounded height.
    for (Case c : {Case{1280, 720, {0, 0, 1280, 720}, 1.0f}, Case{1920, 1080, {0, 0, 1920, 1080}, 1.5f},
                   Case{1000, 1000, {0, 218, 1000, 563}, 1000 / 1280.0f}, Case{2000, 720, {360, 0, 1280, 720}, 1.0f},
                   Case{640, 480, {0, 60, 640, 360}, 0.5f}}) {
        Viewport vp = Viewport::fit(c.w, c.h);
        EXPECT_EQ(vp.pixels, c.expected) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(vp.scale, c.scale) << c.w << "x" << c.h;
    }
}

TEST(Viewport, PixelsMapThroughCameraBothWays) {
    Viewport vp = Viewport::fit(2000, 720);  // bars left and right
    Camera2D cam;
    Vec2 px = cam.worldToPixel({0, 0}, vp);
    EXPECT_EQ(px, (Vec2{360 + 640, 360}));
    // Pixel (360, 0) is the picture's upper left corner just past the left bar, hence minus half
    // the width and plus half the height.
    Vec2 back = cam.pixelToWorld({360, 0}, vp);
    EXPECT_NEAR(back.x, -cam.halfWidth(), 1e-4f);
    EXPECT_NEAR(back.y, cam.halfHeight, 1e-4f);
}

}  // namespace
}  // namespace fb
