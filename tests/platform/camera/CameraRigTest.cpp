/*
 * Drives a camera rig inside a small World and checks where the view ends up. The tests move the
 * hero or set the rig, step the world by whole frames, then read the position, view edges, field
 * of view or cover. Following, shakes, zooms and fades advance in those steps, while snapping to a
 * new target and changing the field of view or view scale show at once. Callbacks count their
 * calls, so a missed or doubled completion fails as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/CameraRig.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb::test {

class CameraTest : public ::testing::Test {
protected:
    // The default step is a sixtieth of a second, so 30 frames are half a second of unscaled time.
    void frames(int n, float dt = 1 / 60.0f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    // Declared before hero and rig: members are initialised in declaration order, and both
    // references come out of this world.
    World world;
    Object& hero = world.createObject("hero");
    CameraRig& rig = world.createObject("camera").addComponent<CameraRig>();
};

TEST(CameraState, FieldOfViewMapsToHalfHeight) {
    EXPECT_NEAR(halfHeightForFov(43), 6.75f, 1e-5f);
    // The view height grows with the tangent of half the angle, scaled so that 43 degrees gives
    // 6.75. That makes 40 degrees about 6.24 and 45 about 7.10.
    const float k = 6.75f / std::tan(21.5f * kDegToRad);
    for (float fov : {40.0f, 45.0f, 60.0f}) EXPECT_NEAR(halfHeightForFov(fov), k * std::tan(fov * 0.5f * kDegToRad), 1e-4f);
    EXPECT_LT(halfHeightForFov(40), 6.75f);
    EXPECT_GT(halfHeightForFov(45), 6.75f);
    // Half the width is 6.75 * 16 / 9 = 12, so the corner lies at (10 + 12, 2 + 6.75).
    CameraState s{{10, 2}, 6.75f, 16.0f / 9.0f};
    EXPECT_NEAR(s.topRight().x, 22.0f, 1e-4f);
    EXPECT_NEAR(s.topRight().y, 8.75f, 1e-4f);
}

TEST_F(CameraTest, FollowsTheTargetWithItsOffsetAndCornerFollows) {
    hero.transform().setPosition({3, 1});
    rig.setTarget(&hero);
    EXPECT_EQ(rig.position(), (Vec2{3, 0}));  // default offset (0, -1), snapped
    hero.transform().setPosition({5, 1});
    frames(1);
    EXPECT_EQ(rig.position(), (Vec2{5, 0}));
    EXPECT_EQ(rig.transform().position(), rig.position());
    EXPECT_NEAR(rig.topRightCorner().x, 5 + 12.0f, 1e-4f);
    EXPECT_NEAR(rig.topRightCorner().y, 6.75f, 1e-4f);
    rig.setFieldOfView(45);
    EXPECT_NEAR(rig.topRightCorner().y, halfHeightForFov(45), 1e-4f);
}

TEST_F(CameraTest, InfluenceEasesAndAxesCanBeHeld) {
    rig.setTarget(&hero);
    rig.setInfluence({0.5f, 0.5f});
    hero.transform().setPosition({8, 1});
    frames(1);
    // Each frame closes half of the remaining gap: x goes from 0 to 4, then to 6 on the way to 8.
    EXPECT_NEAR(rig.position().x, 4.0f, 1e-4f);
    frames(1);
    EXPECT_NEAR(rig.position().x, 6.0f, 1e-4f);
    rig.setFollow(true, false);
    hero.transform().setPosition({8, 5});
    frames(30);
    EXPECT_NEAR(rig.position().x, 8.0f, 1e-3f);
    // With the offset the goal for y was 0, so two halvings took it from -1 to -0.5 to -0.25. The
    // hero's later move to y = 5 has no effect, as that axis no longer follows.
    EXPECT_NEAR(rig.position().y, -0.25f, 1e-4f);  // held where the second frame left it
}

TEST_F(CameraTest, BoundsKeepTheVisibleEdgesInside) {
    rig.setTarget(&hero);
    rig.setHorizontalBounds(-20, 30);  // view half width 12
    // The centre may range from -20 + 12 = -8 to 30 - 12 = 18. A hero at 25 therefore leaves the
    // camera at 18, while one at 0 is followed exactly.
    struct Case {
        float heroX;
        float cameraX;
    } cases[] = {{0, 0}, {-15, -8}, {-100, -8}, {25, 18}, {18, 18}, {100, 18}};
    for (auto c : cases) {
        hero.transform().setPosition({c.heroX, 0});
        frames(1);
        EXPECT_NEAR(rig.position().x, c.cameraX, 1e-4f) << c.heroX;
        EXPECT_GE(rig.state().bottomLeft().x, -20 - 1e-4f);
        EXPECT_LE(rig.state().topRight().x, 30 + 1e-4f);
    }
    // The view is 24 wide and cannot fit into 19.2, so neither bound can win and the camera takes
    // the middle, 9.6.
    rig.setHorizontalBounds(0, 19.2f);  // an arena narrower than the view: centred
    frames(1);
    EXPECT_NEAR(rig.position().x, 9.6f, 1e-4f);
    rig.setOffsetX(4);  // an offset cannot push the view out either
    rig.setHorizontalBounds(-50, 50);
    hero.transform().setPosition({36, 0});
    frames(1);
    // The bounds are applied after the offset: 36 + 4 = 40 is pulled back to 50 - 12 = 38.
    EXPECT_NEAR(rig.position().x, 38.0f, 1e-4f);
}

// Insets let a bound meet the screen inside its edge: with a right inset of a quarter
// the right bound stops at three quarters of the width; the view scale brings it closer.
TEST_F(CameraTest, InsetsMoveWhereTheBoundsMeetTheScreenAndTheViewScaleZooms) {
    rig.setTarget(&hero);
    rig.setViewScale(0.5f);  // half height 3.375, half width 6
    EXPECT_NEAR(rig.state().halfHeight, 3.375f, 1e-4f);
    rig.setHorizontalBounds(-20, 30);
    rig.setVerticalBounds(-2, 100);
    rig.setInsets(0.0f, 0.25f, 0.25f, 0.0f);
    // The view is 12 wide and 6.75 high. The right inset lets the centre go 0.25 * 12 = 3 further,
    // to 30 - 6 + 3 = 27, and the bottom one lowers its limit to -2 + 3.375 - 1.6875 = -0.3125.
    // The left side has no inset and stops at -20 + 6 = -14.
    struct Case {
        float heroX, heroY;
        Vec2 camera;
    } cases[] = {{0, 5, {0, 4}}, {-100, -9, {-14, -2 + 3.375f * 0.5f}}, {100, 3, {30 - 3, 2}}};
    for (auto c : cases) {
        hero.transform().setPosition({c.heroX, c.heroY});
        frames(1);
        EXPECT_NEAR(rig.position().x, c.camera.x, 1e-4f) << c.heroX;
        EXPECT_NEAR(rig.position().y, c.camera.y, 1e-4f) << c.heroX;
    }
    // The right bound is at three quarters of the width, the bottom one a quarter up.
    const CameraState s = rig.state();
    // The last case left the camera at x = 27, so the left edge is 21 and three quarters of the
    // width ends at 21 + 9 = 30.
    EXPECT_NEAR(s.bottomLeft().x + 0.75f * 2 * s.halfWidth(), 30, 1e-4f);
    hero.transform().setPosition({0, -9});
    frames(1);
    EXPECT_NEAR(rig.state().bottomLeft().y + 0.25f * 2 * s.halfHeight, -2, 1e-4f);
    rig.setViewScale(0);  // refused: back to the plain view
    EXPECT_NEAR(rig.state().halfHeight, 6.75f, 1e-4f);
}

TEST_F(CameraTest, ShakesCompleteAndASmallShakeAfterAHugeOneStillMoves) {
    rig.setTarget(&hero);
    int done = 0;
    rig.shake(2, [&] { ++done; });
    EXPECT_TRUE(rig.isShaking());
    float moved = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // Measured from the rest position (0, -1), the hero's origin plus the default offset. The
        // peak is kept because one frame may happen to pass close to rest.
        moved = std::max(moved, (rig.position() - Vec2{0, -1}).length());
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(rig.isShaking());
    EXPECT_GT(moved, 0.1f);
    EXPECT_EQ(rig.position(), (Vec2{0, -1}));  // settles back exactly
    // Small after huge.
    rig.shake(0, [&] { ++done; });
    moved = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        moved = std::max(moved, (rig.position() - Vec2{0, -1}).length());
    }
    EXPECT_GT(moved, 0.02f);
    EXPECT_EQ(done, 2);
    // Stopping reports completion; a new shake replaces a running one, which completes.
    rig.shake(1, [&] { ++done; });
    // The replaced shake completes inside this call, before another frame runs, taking done from 2
    // to 3. Adding 10 for the new shake shows which callback ran when stopShake brings done to 13.
    rig.shake(0, [&] { done += 10; });
    EXPECT_EQ(done, 3);
    rig.stopShake();
    EXPECT_EQ(done, 13);
    EXPECT_FALSE(rig.isShaking());
}

TEST_F(CameraTest, ShakeDurationsFollowThePresets) {
    for (int preset = 0; preset < 3; ++preset) {
        bool done = false;
        rig.shake(preset, [&] { done = true; });
        float t = 0;
        // The time limit ends the loop if the callback never comes.
        while (!done && t < 5) {
            frames(1, 0.01f);
            t += 0.01f;
        }
        // Completion can be noticed only on a frame, so the measured time may be one step of 0.01
        // off; the extra 0.001 covers rounding.
        EXPECT_NEAR(t, shakePresets()[preset].duration, 0.011f) << preset;
    }
    EXPECT_LT(shakePresets()[0].amplitude, shakePresets()[1].amplitude);
    EXPECT_LT(shakePresets()[1].amplitude, shakePresets()[2].amplitude);
}

TEST_F(CameraTest, ZoomReachesTheTargetFovAndCallsBack) {
    int done = 0;
    // The first argument is a change, not a goal: 43 - 3 = 40. After 30 frames the zoom is halfway
    // through its second, and 70 frames carry it past the end.
    rig.zoom(-3, 1.0f, [&] { ++done; });
    frames(30);
    float mid = rig.fieldOfView();
    EXPECT_LT(mid, 43.0f);
    EXPECT_GT(mid, 40.0f);
    frames(40);
    EXPECT_FLOAT_EQ(rig.fieldOfView(), 40.0f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(rig.state().halfHeight, halfHeightForFov(40), 1e-5f);
    // Game code may tween the field of view itself with the rig's key.
    world.tweens().floatTo(rig.object(), rig.fovKey(), [&] { return rig.fieldOfView(); },
                           [&](float v) { rig.setFieldOfView(v); }, 45, 0.3f);
    frames(30);
    EXPECT_FLOAT_EQ(rig.fieldOfView(), 45.0f);
    rig.zoom(-2, 1.0f);
    frames(5);
    // The rig's own zoom runs under fovKey too. A count of one also shows that the finished tweens
    // no longer sit under that key.
    EXPECT_EQ(world.tweens().kill(rig.fovKey()), 1);
}

TEST_F(CameraTest, EnterAndExitFadeInRealTime) {
    // Scaled time stands still here, so only a fade that runs on real time can progress.
    world.time().setTimeScale(0);
    int entered = 0, exited = 0;
    rig.setTransitionDurations(0.5f, 0.25f);
    rig.enter([&] { ++entered; });
    // The cover is full as soon as enter returns, so no uncovered frame shows before the fade.
    EXPECT_EQ(rig.cover(), 1.0f);
    frames(15);
    EXPECT_GT(rig.cover(), 0.0f);
    EXPECT_LT(rig.cover(), 1.0f);
    frames(20);
    EXPECT_EQ(rig.cover(), 0.0f);
    EXPECT_EQ(entered, 1);
    rig.exit([&] { ++exited; });
    frames(20);
    EXPECT_EQ(rig.cover(), 1.0f);
    EXPECT_EQ(exited, 1);
}

}  // namespace fb::test
