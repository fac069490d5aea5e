/*
 * These tests check small helpers for angles, throws, text, dictionaries, button presses and
 * delayed calls. The plain functions are called directly, while presses and delays run as routines
 * in a World stepped by hand at 0.02 s, with a counter showing how often the action ran. Presses
 * share the static flag Extension::isAnimateBtn, so a test that sets it must clear it again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/util/SerializableDictionary.h"
#include "core/util/Utilities.h"
#include "platform/scene/World.h"

namespace fb {

TEST(Utilities, AngleToVector) {
    Vec3 up = MyUtils::AngleToVector(90);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    Vec3 left = MyUtils::AngleToVector(180);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
}

TEST(Utilities, BallisticVelocityLandsOnALevelTarget) {
    struct Case {
        Vec3 start, target;
        float angle, offset;
    };
    const Case cases[] = {
        {{0, 0, 0}, {8, 0, 0}, 45, 0},
        {{0, 1, 0}, {-6, 1, 0}, 60, 0},
        {{2, 1, 0}, {9, 1, 0}, 30, 1},
    };
    for (const auto& c : cases) {
        Vec3 v = MyUtils::BallisticVel(c.target, c.start, c.angle, c.offset);
        // Fly it: x is uniform, y falls under gravity; at the target's x the heights meet.
        float tx = c.target.x + c.offset;
        // The horizontal speed is constant, so distance over speed gives the flight time. For the
        // leftward throw both are negative and t is still positive; a throw in the wrong direction
        // would make it negative.
        float t = (tx - c.start.x) / v.x;
        float y = c.start.y + v.y * t - 0.5f * 9.81f * t * t;
        EXPECT_GT(t, 0.0f);
        EXPECT_NEAR(y, c.target.y, 1e-3f);
    }
}

TEST(Utilities, BallisticVelocityFollowsTheThrowersFormula) {
    // Speed v = sqrt((d + h / tan a) * g / sin 2a) along the direction (dx, d tan a, dz).
    Vec3 v = MyUtils::BallisticVel({6, 2, 0}, {0, 0, 0}, 45, 0);
    // With d = 6, h = 2 and 45 degrees, tan a and sin 2a are both 1, so the speed is sqrt(8 *
    // 9.81), about 8.86.
    float speed = std::sqrt((6.0f + 2.0f / 1.0f) * 9.81f / 1.0f);
    EXPECT_NEAR(v.length(), speed, 1e-3f);
    // The direction is (6, 6, 0): the target's height changes the speed but not the launch angle.
    EXPECT_NEAR(v.x, v.y, 1e-4f);
    // A target at the start leaves no direction to throw in, and the result is exactly zero.
    EXPECT_EQ(MyUtils::BallisticVel({0, 0, 0}, {0, 0, 0}, 45, 0), (Vec3{}));
    // Far below at a flat angle there is no real speed: no throw rather than NaN.
    EXPECT_EQ(MyUtils::BallisticVel({1, -50, 0}, {0, 0, 0}, 10, 0), (Vec3{}));
}

TEST(Utilities, CorrectStringDropsCarriageReturns) {
    EXPECT_EQ(APIExtention::CorrectString("a\r\nb\r\n"), "a\nb\n");
    EXPECT_EQ(APIExtention::CorrectString(""), "");
}

TEST(Utilities, SerializableDictionary) {
    DictionaryOfStringAndString d;
    EXPECT_EQ(d.ToString(), "Empty!");
    d.dictionary = {{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(d.ToString(), "a:1&b:2");
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keys, (std::vector<std::string>{"a", "b"}));
    // Keys and values are parallel lists, so a missing value leaves a key without a partner and
    // rebuilding must throw.
    d.values.pop_back();
    try {
        d.OnAfterDeserialize();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "there are 2 keys and 1 values after deserialization. Make sure that both key and value types "
                     "are serializable.");
    }
}

// An empty component, needed because delayed calls belong to a component and end with it.
struct Holder : Component {};

TEST(Utilities, TwoPressesWithinTheAnimationRunTheActionOnce) {
    World world;
    Object& button = world.createObject("button");
    int presses = 0;
    Extension::AnimateBtn(button, [&] { ++presses; });
    world.step(0.02f);
    // The first press is still animating after 0.02 s, so this one is swallowed. Six more steps
    // finish the animation, bring the scale back to 1 and let later presses through.
    Extension::AnimateBtn(button, [&] { ++presses; });
    for (int i = 0; i < 6; ++i) world.step(0.02f);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button.transform().localScale(), (Vec2{1, 1}));
    // The press animates in real time: a paused game still answers.
    world.time().setTimeScale(0.0f);
    Extension::AnimateBtn(button, [&] { ++presses; });
    for (int i = 0; i < 6; ++i) world.step(0.02f);
    EXPECT_EQ(presses, 2);
}

TEST(Utilities, AnimatedPressesWaitWhileTheFlagIsSet) {
    World world;
    Object& button = world.createObject("button");
    int presses = 0;
    Extension::isAnimateBtn = true;
    Extension::AnimateBtn(button, [&] { ++presses; });
    for (int i = 0; i < 6; ++i) world.step(0.02f);
    EXPECT_EQ(presses, 0);
    // The flag is static; left set, it would block presses in later tests.
    Extension::isAnimateBtn = false;
}

TEST(Utilities, DelayedCallsRunInGameTimeAndDieWithTheOwner) {
    World world;
    auto& h = world.createObject("h").addComponent<Holder>();
    int calls = 0;
    Extension::StartDelayMethod(h, 0.1f, [&] { ++calls; });
    Extension::StartDelayMethod(h, 0.1f, [&] { ++calls; });  // not cancelled by the next
    h.startRoutine(MyUtils::WaitForSecondsThenExecute([&] { ++calls; }, 0.1f));
    for (int i = 0; i < 10; ++i) world.step(0.02f);
    EXPECT_EQ(calls, 3);
    Extension::StartDelayMethod(h, 0.1f, [&] { ++calls; });
    // The owner goes before the 0.1 s are up, so the pending call is dropped and the count stays
    // at 3.
    world.destroy(h.object());
    for (int i = 0; i < 10; ++i) world.step(0.02f);
    EXPECT_EQ(calls, 3);
}

}  // namespace fb
