/*
 * Drives routines and delayed calls of a component through a World that is stepped by hand, and
 * checks when their code runs. The fixture builds a new World with one Host object for each test.
 * Host's routines append to its log at their stages, so the order of entries shows which waits
 * have passed, while routineCount() shows whether anything is still scheduled. Starting a routine
 * runs it up to its first wait inside the call; after that it advances during world.step().
 */
#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace fb::test {

struct Host : Component {
    std::vector<std::string> log;

    Routine Sequence() {
        log.push_back("begin");
        co_await WaitSeconds{0.5f};
        log.push_back("after 0.5");
        co_await NextFrame{};
        log.push_back("next frame");
        co_await Nested();
        log.push_back("after nested");
    }
    Routine Nested() {
        log.push_back("nested");
        co_await WaitRealSeconds{0.1f};
        log.push_back("nested done");
    }
    // The name is taken by value so that the coroutine frame owns its copy. A reference would
    // dangle after the first wait, once the caller's temporary string is gone.
    Routine Ticker(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await NextFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    // Must stay above host, whose initialiser uses it: members are initialised in declaration
    // order.
    World world;
    Host& host = world.createObject("host").addComponent<Host>();
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenFollowsWaits) {
    host.startRoutine(host.Sequence());
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
    frames(4);  // 0.4 s
    EXPECT_EQ(host.log.size(), 1u);
    frames(1);  // 0.5 s
    EXPECT_EQ(host.log.back(), "after 0.5");
    // This sixth step ends the NextFrame wait, logs "next frame" and enters Nested() in the same
    // step, so "nested" is already the last entry. The seventh step covers Nested's 0.1 s, and
    // Sequence continues in that step too.
    frames(1);
    EXPECT_EQ(host.log.back(), "nested");
    frames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin", "after 0.5", "next frame", "nested", "nested done",
                                                  "after nested"}));
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    std::vector<std::string> done;
    host.invoke(0.3f, [&] { done.push_back("game"); });
    host.invoke(0.3f, [&] { done.push_back("real"); }, true);
    // With game time stopped, five steps still pass 0.5 s of real time, enough for the 0.3 s
    // real-time call. The other call has made no progress, so it needs the full three steps of 0.1
    // s afterwards.
    world.time().setTimeScale(0.0f);
    frames(5);
    EXPECT_EQ(done, (std::vector<std::string>{"real"}));
    world.time().setTimeScale(1.0f);
    frames(3);
    EXPECT_EQ(done, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, RestartingAKindCancelsThePendingOne) {
    host.startRoutine("tick", host.Ticker("a"));
    host.startRoutine("tick", host.Ticker("b"));
    frames(2);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "a"), 1);  // only its synchronous start
    // One entry from the synchronous start plus one for each of the two frames.
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "b"), 3);
    EXPECT_TRUE(host.isRoutineRunning("tick"));
    host.stopRoutine("tick");
    EXPECT_FALSE(host.isRoutineRunning("tick"));
}

TEST_F(RoutineTest, DeactivationStopsEveryRoutineOfTheObject) {
    bool fired = false;
    host.invoke(0.2f, [&] { fired = true; });
    host.startRoutine(host.Ticker("t"));
    host.object().setActive(false);
    EXPECT_EQ(world.routineCount(), 0u);
    host.object().setActive(true);
    // Passes 0.5 s, well over the 0.2 s delay: reactivating the object does not bring back what
    // deactivation stopped.
    frames(5);
    EXPECT_FALSE(fired);
}

TEST_F(RoutineTest, DelayedCallDiesWithItsOwnerAndCanBeCancelled) {
    int calls = 0;
    DelayedCall a = host.invoke(0.1f, [&] { ++calls; });
    DelayedCall b = host.invoke(0.1f, [&] { ++calls; });
    EXPECT_TRUE(a.pending());
    a.cancel();
    EXPECT_FALSE(a.pending());
    frames(2);
    // The single call is b's, since a was cancelled before its time.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(b.pending());
    host.invoke(0.1f, [&] { ++calls; });
    world.destroy(host.object());
    frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsObject) {
    struct Self : Component {
        int steps = 0;
        Routine Run() {
            ++steps;
            co_await NextFrame{};
            ++steps;
            // Stopping from inside does not cut the running stretch short; the routine is dropped
            // at the following co_await, so steps ends at 2 and the third increment is not
            // reached.
            stopRoutine("run");  // ends when it next waits
            co_await NextFrame{};
            ++steps;
        }
        Routine Suicide() {
            co_await NextFrame{};
            world().destroy(object());
            co_await NextFrame{};
        }
    };
    auto& s = world.createObject("s").addComponent<Self>();
    s.startRoutine("run", s.Run());
    frames(4);
    EXPECT_EQ(s.steps, 2);
    auto& k = world.createObject("k").addComponent<Self>();
    // The weak handle is what gets checked later, because the reference k is not usable once the
    // object is destroyed.
    Ref<Object> kr(k.object());
    k.startRoutine(k.Suicide());
    frames(3);
    EXPECT_FALSE(kr);
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilPollsEveryFrame) {
    bool ready = false;
    bool passed = false;
    struct W : Component {
        // A local struct cannot use the test's local variables, so the flags come in as pointers.
        Routine Run(bool* ready, bool* passed) {
            co_await WaitUntil{[ready] { return *ready; }};
            *passed = true;
        }
    };
    auto& w = world.createObject("w").addComponent<W>();
    w.startRoutine(w.Run(&ready, &passed));
    frames(3);
    EXPECT_FALSE(passed);
    ready = true;
    frames(1);
    EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, InactiveComponentCannotStartRoutines) {
    host.object().setActive(false);
    // Calling Ticker() creates the routine without running its body, so a refused start, reported
    // as id 0, leaves the log empty.
    EXPECT_EQ(host.startRoutine(host.Ticker("x")), 0u);
    EXPECT_TRUE(host.log.empty());
}

}  // namespace fb::test
