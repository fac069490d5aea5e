// Following named paths through the short wrapper, on a real world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/WaypointProExtensions.h"
#include "platform/base/Log.h"
#include "platform/path/PathFollower.h"
#include "platform/path/WaypointPath.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {
namespace {

using Ext = WaypointProExtensions;

// A world with one L-shaped path of length 4 + 3 = 7 and an object to move along it. Distance is
// speed times seconds, which is how the expected positions below are worked out.
class WaypointTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An L: right 4, then up 3.
        world.createObject("route").addComponent<WaypointPath>().waypoints = {{0, 0}, {4, 0}, {4, 3}};
    }
    // Adding 0.5 rounds to the nearest whole frame; plain truncation could lose one when the
    // product falls just below a whole number.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.step(1 / 60.0f);
    }
    // Must stay declared before mover, whose initialiser creates its object in this world.
    World world;
    Object& mover = world.createObject("mover");
};

TEST_F(WaypointTest, FollowsAPathAtItsSpeedTurningAlongItAndStopsAtItsEnd) {
    ASSERT_TRUE(Ext::FollowPath(mover, "route", 2));
    Ext::SetLookForward(mover, true);
    // The mover is placed on the first waypoint at once, before a frame has run.
    EXPECT_EQ(mover.transform().position(), (Vec2{0, 0}));
    seconds(1);
    EXPECT_NEAR(mover.transform().position().x, 2, 0.05f);
    EXPECT_NEAR(mover.transform().localAngle(), 0, 1e-3f);
    seconds(1.5f);  // 5 units: round the corner and 1 up
    EXPECT_NEAR(mover.transform().position().x, 4, 1e-3f);
    EXPECT_NEAR(mover.transform().position().y, 1, 0.05f);
    EXPECT_NEAR(mover.transform().localAngle(), 90, 1e-3f);
    // 4.5 s at speed 2 would be 9 units, more than the path's 7, so the mover rests exactly on the
    // last waypoint.
    seconds(2);
    EXPECT_EQ(mover.transform().position(), (Vec2{4, 3}));
    EXPECT_FALSE(mover.getComponent<PathFollower>()->moving());
}

TEST_F(WaypointTest, ReversedPingPongWithFlippingComesBackTheWayItWent) {
    ASSERT_TRUE(Ext::FollowPath(mover, "route", 7, Ext::LoopType::pingPong, true));
    Ext::SetFlip(mover, true);
    // Reversed, the path starts from its last waypoint.
    EXPECT_EQ(mover.transform().position(), (Vec2{4, 3}));
    seconds(1);  // 7 units: back at the start
    // One frame covers 7 / 60, about 0.12 units, so the tolerance leaves room for a frame's travel
    // around the turn.
    EXPECT_NEAR(distance(mover.transform().position(), {0, 0}), 0, 0.15f);
    seconds(0.5f);  // on its way back, facing right
    EXPECT_TRUE(mover.getComponent<PathFollower>()->moving());
    EXPECT_GT(mover.transform().position().x, 2);
    EXPECT_FALSE(mover.transform().flipped());
}

TEST_F(WaypointTest, FollowsToTheWaypointNearestATarget) {
    // The corner (4, 0) is about 0.7 from the target and the end (4, 3) about 2.5, so the mover
    // stops at the corner, although a second at speed 10 would cover the whole path.
    ASSERT_TRUE(Ext::FollowPathTo(mover, "route", {4.5f, 0.5f}, 10));
    seconds(1);
    EXPECT_EQ(mover.transform().position(), (Vec2{4, 0}));
    EXPECT_FALSE(mover.getComponent<PathFollower>()->moving());
}

TEST_F(WaypointTest, StopsAtOnceOrAfterADuration) {
    // Looping has no end of its own, so the halt at x = 1 comes from the timed stop.
    Ext::FollowPath(mover, "route", 1, Ext::LoopType::loop);
    Ext::StopFollowAfter(mover, 1);
    seconds(2);
    EXPECT_NEAR(mover.transform().position().x, 1, 0.05f);
    EXPECT_FALSE(mover.getComponent<PathFollower>()->moving());
    Ext::FollowPath(mover, "route", 1);
    seconds(0.5f);
    Ext::StopFollow(mover);
    Vec2 at = mover.transform().position();
    seconds(0.5f);
    EXPECT_EQ(mover.transform().position(), at);
}

TEST_F(WaypointTest, SmoothLookingForwardTurnsAtItsRotationSpeed) {
    world.createObject("up").addComponent<WaypointPath>().waypoints = {{0, 0}, {0, 10}};
    // Set before a path is followed, the turning speed must carry over to the follow that starts
    // next.
    Ext::SetSmoothLookForward(mover, 90);
    Ext::FollowPath(mover, "up", 1);
    seconds(0.5f);
    EXPECT_NEAR(mover.transform().localAngle(), 45, 2);
    // At 90 degrees a second, 1.5 s would allow 135 degrees; the turn ends at the path's 90
    // without overshooting.
    seconds(1);
    EXPECT_NEAR(mover.transform().localAngle(), 90, 1e-3f);
}

TEST_F(WaypointTest, AMissingPathIsLoggedByNameAndNothingMoves) {
    std::vector<std::string> lines;
    LogSink old = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_FALSE(Ext::FollowPath(mover, "nowhere", 2));
    EXPECT_FALSE(Ext::FollowPathTo(mover, "nowhere", {1, 1}, 2));
    // The sink writes into a local vector, so the old one goes back before the ASSERT below can
    // leave the test early.
    setLogSink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"nowhere\""), std::string::npos);
    // A failed call leaves no follower component behind on the object.
    EXPECT_EQ(mover.getComponent<PathFollower>(), nullptr);
}

TEST_F(WaypointTest, MessageLoggingNamesEachWaypointReached) {
    std::vector<std::string> lines;
    LogSink old = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Ext::SetMessageLogging(mover, true);
    Ext::FollowPath(mover, "route", 10);
    seconds(1);
    setLogSink(old);
    // Speed 10 covers the 7 units within the second. The starting waypoint counts as reached too,
    // so indexes 0 to 2 give three lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "mover reached waypoint 2 of route");
}

}  // namespace
}  // namespace fb
