// What frames the play space besides the arena: the camera's speed zoom, bottom bound and
// transition times, the arena layout tool, the endless background strip and the
// scrolling band.
#include "LevelFixture.h"
#include "level/arena/ParaModel.h"

namespace fb::test {

// Runs the camera, the arena layout tool and the scrolling backgrounds inside the spawner level,
// which supplies the CameraRig and the CameraControl on one object. Each test builds the other
// objects it needs, sets their fields, and lets a frame pass so that they start with those values.
// After that it moves a target, calls a control or lets time run, and compares positions and
// offsets with figures worked out by hand.
class Framing : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        buildSpawnerLevel();
        frames(1);
    }
};

TEST_F(Framing, TheSpeedZoomWidensTheViewWhileTheTargetRunsAndEasesBack) {
    Object& runner = world.createObject("Runner");
    camera->SetTarget(&runner);
    camera->SetZoom(true);
    // Taken before the run, as the width to compare with.
    const float halfHeight = camera->rig()->state().halfHeight;
    for (int i = 0; i < 120; ++i) {
        // The runner has no rigidbody, so its speed shows only in its position: 8 * kFrame per
        // frame is 8 units a second.
        runner.transform().setPosition(runner.transform().position() + Vec2{8 * kFrame, 0});
        frames(1);
    }
    EXPECT_GT(camera->rig()->speedZoomExtra(), 1.5f);
    EXPECT_GT(camera->rig()->state().halfHeight, halfHeight);
    seconds(3);  // standing still
    EXPECT_LT(camera->rig()->speedZoomExtra(), 0.05f);

    // The same run again with the zoom off: the target's speed alone must not widen the view.
    camera->SetZoom(false);
    for (int i = 0; i < 120; ++i) {
        runner.transform().setPosition(runner.transform().position() + Vec2{8 * kFrame, 0});
        frames(1);
    }
    EXPECT_LT(camera->rig()->speedZoomExtra(), 0.05f);
}

TEST_F(Framing, TheBottomBoundAndTheTransitionTimesReachTheRig) {
    camera->setBoundBot(-4);
    EXPECT_FLOAT_EQ(camera->boundBot(), -4);
    EXPECT_FLOAT_EQ(camera->rig()->bottom(), -4);

    camera->rig()->setTransitionDurations(0.7f, 0.9f);
    EXPECT_FLOAT_EQ(camera->timeEnter(), 0.7f);
    camera->TransitionEnter();  // the first use takes the rig's durations
    // CameraControl now holds its own copy, 0.7 and 0.9, so a later change on the rig no longer
    // shows through it.
    camera->rig()->setTransitionDurations(2, 2);
    EXPECT_FLOAT_EQ(camera->timeEnter(), 0.7f);
    EXPECT_FLOAT_EQ(camera->timeExit(), 0.9f);
    // Sends both durations to the rig, not just the exit: the rig's enter time goes from 2 back to
    // the held 0.7.
    camera->setTimeExit(0.3f);
    EXPECT_FLOAT_EQ(camera->timeExit(), 0.3f);
    EXPECT_FLOAT_EQ(camera->rig()->exitDuration(), 0.3f);
    EXPECT_FLOAT_EQ(camera->rig()->enterDuration(), 0.7f);
}

TEST_F(Framing, TheLayoutToolPlacesEachArenaAndItsWallsAndZone) {
    auto& tool = world.createObject("CheckpointControl").addComponent<CheckpointControl>();
    std::vector<Object*> walls;
    for (int i = 0; i < 3; ++i) {
        Object& cp = world.createObject("Checkpoint" + std::to_string(i));
        // All three start on the same spot, so any spacing seen later comes from the tool.
        cp.transform().setPosition({100, 2});
        auto& c = cp.addComponent<Checkpoint>();
        for (const char* name : {"checkLeft", "checkRight", "checkMid"}) {
            Object& part = world.createObject(name, &cp);
            part.transform().setLocalPosition({-3, 1});
            walls.push_back(&part);
        }
        // The last three entries are this checkpoint's parts, in the order of the names above; for
        // the second checkpoint they are indexes 3, 4 and 5.
        c.checkLeft = Ref<Object>(walls[walls.size() - 3]);
        c.checkRight = Ref<Object>(walls[walls.size() - 2]);
        c.checkMid = Ref<Object>(walls[walls.size() - 1]);
        tool.checkpoints.emplace_back(&c);
    }
    frames(1);  // laid out when it starts
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Checkpoint& c = *tool.checkpoints[i];
        // The left wall keeps its local -3 and the other two are placed from it. For i = 1 the
        // arena is at 16, its left wall at 13, the right one at 32.2 and the middle zone at 14.
        const float left = 16.0f * i - 3;
        EXPECT_FLOAT_EQ(c.object().transform().position().x, 16.0f * i);
        EXPECT_FLOAT_EQ(c.object().transform().position().y, 2);  // kept
        EXPECT_FLOAT_EQ(c.checkLeft->transform().position().x, left);
        EXPECT_FLOAT_EQ(c.checkRight->transform().position().x, left + 19.2f);
        EXPECT_FLOAT_EQ(c.checkMid->transform().position().x, left + 1);
        EXPECT_FLOAT_EQ(c.checkRight->transform().position().y, 3);
    }
    tool.distanceInCheckpoint = 25;
    // A changed distance takes effect through Apply; the left wall stays at 13, so the right one
    // lands at 38.
    tool.Apply();
    EXPECT_FLOAT_EQ(tool.checkpoints[1]->checkRight->transform().position().x, 16 - 3 + 25);
}

// A strip of three panels of width 20 keeps a panel ahead of the camera both ways,
// wrapping its indexes.
TEST_F(Framing, TheBackgroundStripWrapsItsPanelsAroundTheCamera) {
    Object& follow = world.createObject("Follow");
    Object& stripObject = world.createObject("Strip");
    for (int i = 0; i < 3; ++i)
        world.createObject("Panel" + std::to_string(i), &stripObject).transform().setLocalPosition({20.0f * i, 0});
    auto& strip = stripObject.addComponent<ParaModel>();
    strip.bgSize = 20;
    strip.viewZone = 5;
    strip.cameraFollow = Ref<Object>(&follow);
    follow.transform().setPosition({20, 0});
    // The strip fills `layers` from its child panels in this frame, so they have to exist before
    // it.
    frames(1);
    ASSERT_EQ(strip.layers.size(), 3u);
    EXPECT_EQ(strip.leftIndex, 0);
    EXPECT_EQ(strip.rightIndex, 2);

    // Positions in layer order, not from left to right, so the checks below also tell which panel
    // moved where.
    auto xs = [&] {
        std::vector<float> out;
        for (auto& l : strip.layers) out.push_back(l->transform().position().x);
        return out;
    };
    // Walk right: every 20 units the left panel goes ahead of the right one.
    for (float x = 20; x <= 80; x += 0.5f) {
        follow.transform().setPosition({x, 0});
        frames(1);
        const float right = strip.layers[strip.rightIndex]->transform().position().x;
        const float left = strip.layers[strip.leftIndex]->transform().position().x;
        // The slack of 0.51 is one step of the walk, 0.5, plus a little for rounding.
        ASSERT_GE(right - x, strip.viewZone - 0.51f) << x;
        ASSERT_GE(x - left, strip.viewZone - 0.51f - 20) << x;
    }
    // The right end comes within viewZone of the target near x = 35, 55 and 75, and each time the
    // leftmost panel jumps 60: 0, 20, 40 become 60, 80, 100. Three jumps bring the indexes back to
    // where they began.
    EXPECT_EQ(xs(), (std::vector<float>{60, 80, 100}));
    EXPECT_EQ(strip.leftIndex, 0);
    EXPECT_EQ(strip.rightIndex, 2);
    // And back left past the start.
    for (float x = 80; x >= -30; x -= 0.5f) {
        follow.transform().setPosition({x, 0});
        frames(1);
        const float left = strip.layers[strip.leftIndex]->transform().position().x;
        ASSERT_GE(x - left, strip.viewZone - 0.51f) << x;
    }
    // Going left, the rightmost panel jumps back near x = 65, 45, 25, 5 and -15. Five jumps do not
    // divide by three, so the order stays rotated: panel 1 is leftmost at -40 and panel 0
    // rightmost at 0.
    EXPECT_EQ(xs(), (std::vector<float>{0, -40, -20}));
    EXPECT_EQ(strip.leftIndex, 1);
    EXPECT_EQ(strip.rightIndex, 0);
}

TEST_F(Framing, TheStripsHeightAndLookFollowTheBackgroundSet) {
    Object& stripObject = world.createObject("Strip");
    world.createObject("Panel", &stripObject);
    auto& strip = stripObject.addComponent<ParaModel>();
    strip.materialBG = {"bg_forest", "bg_cave"};
    strip.offsetY = 1.5f;
    frames(1);
    EXPECT_EQ(strip.sprite(), "bg_forest");
    EXPECT_FLOAT_EQ(stripObject.transform().localPosition().y, 1.5f);
    strip.SetBG(1);
    EXPECT_EQ(strip.sprite(), "bg_cave");
    // offsetY raised the strip for the set it started with; switching to the second set brings it
    // down to 0.
    EXPECT_FLOAT_EQ(stripObject.transform().localPosition().y, 0);
}

TEST_F(Framing, TheBandScrollsWithoutEndPausesAndResumes) {
    auto& band = world.createObject("Band").addComponent<RepeatBG>();
    band.timeMove = 0.3f;
    band.sign = 1;
    frames(1);
    seconds(0.9f);  // three loops of 0.1
    // The offset adds up over the loops instead of returning to 0 after each, and a sign of 1
    // moves it negative.
    EXPECT_NEAR(band.offset.x, -0.3f, 0.02f);
    EXPECT_EQ(band.offset.y, 0);
    band.Pause();
    const float paused = band.offset.x;
    seconds(0.5f);
    EXPECT_EQ(band.offset.x, paused);
    band.Play();
    seconds(0.3f);
    // Measured from the paused value: Play carries on from there and does not start over.
    EXPECT_NEAR(band.offset.x, paused - 0.1f, 0.02f);

    auto& vertical = world.createObject("Vertical").addComponent<RepeatBG>();
    vertical.isHor = false;
    vertical.sign = -1;
    // Set before the first frame, in which a band with autoplay would begin to scroll.
    vertical.isAutoPlay = false;
    frames(1);
    seconds(0.5f);
    EXPECT_FALSE(vertical.playing());
    EXPECT_EQ(vertical.offset.y, 0);
    vertical.Play();
    seconds(0.3f);
    // With sign -1 the offset grows, and only y moves because isHor is off.
    EXPECT_NEAR(vertical.offset.y, 0.1f, 0.02f);
    EXPECT_EQ(vertical.offset.x, 0);
}

}  // namespace fb::test
