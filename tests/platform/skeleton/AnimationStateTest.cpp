/*
 * Runs AnimationState on a small arm skeleton and checks poses, timing and notifications. A test
 * sets or queues animations on tracks, advances time with update() and reads a bone through
 * rotation(), which applies the state to the skeleton first. A Recorder listens from the start of
 * each test and keeps the notifications in order as text. The expected angles build on a setup
 * pose with the arm at 90 degrees and the hand at 0.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Fixture.h"

namespace fb {

namespace {

// The switch has no default, so compilers can warn when an enumerator is added; the final return
// covers values outside the enumeration.
const char* typeName(AnimationEventType t) {
    switch (t) {
        case AnimationEventType::Start: return "start";
        case AnimationEventType::Interrupt: return "interrupt";
        case AnimationEventType::End: return "end";
        case AnimationEventType::Complete: return "complete";
        case AnimationEventType::Event: return "event";
    }
    return "?";
}

// Records every notification as "type:animation[:event]".
struct Recorder {
    std::vector<std::string> log;
    // The listener holds this recorder's address, so the recorder must not be moved or copied in
    // its place after attaching. Passing this as owner also keeps it apart from listeners that
    // tests remove by another owner.
    void attach(AnimationState& state) {
        state.addListener([this](const AnimationNotification& n) {
            std::string line = std::string(typeName(n.type)) + ":" + n.entry->animationName();
            if (n.type == AnimationEventType::Event) line += ":" + std::string(n.event.name);
            log.push_back(line);
        }, this);
    }
    int count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }
};

struct StateTest : ::testing::Test {
    Skeleton skeleton{test::armData()};
    AnimationState state{test::armData()};
    Recorder rec;
    // Attaching before the test body lets the log include the start notification of the first
    // animation.
    void SetUp() override { rec.attach(state); }

    // Applies the state anew on each call, so a test may read right after update(). The result is
    // the bone's own rotation field, and the name must be a bone of the skeleton.
    float rotation(const char* bone) {
        state.apply(skeleton);
        return skeleton.findBone(bone)->rotation;
    }
    void run(float seconds, float step = 0.125f) {
        // The tolerance prevents an extra step when rounding leaves t a hair below seconds. The
        // default step of 0.125 is exact in binary, so the sums stay exact: run(1.625f) makes 13
        // steps. A length that is not a multiple of the step is overshot, as 0.2 would advance
        // 0.25.
        for (float t = 0; t < seconds - 1e-6f; t += step) state.update(step);
    }
};

}  // namespace

// -------------------------------------------------------------------- loops, completes

TEST_F(StateTest, LoopingSendsCompleteAtEveryCycleEndAndEventsEachCycle) {
    state.setAnimation(0, "pulse", true);
    run(1.625f);  // 0.5 s cycles: three ends crossed
    EXPECT_EQ(rec.count("complete:pulse"), 3);
    EXPECT_EQ(rec.count("event:pulse:hit"), 3);  // at 0.25, 0.75 and 1.25
    EXPECT_TRUE(state.current(0)->isComplete());
    // 1.625 less three cycles of 0.5 leaves 0.125 in the fourth. The entry still counts as
    // complete, since at least one cycle has ended.
    EXPECT_NEAR(state.current(0)->animationTime(), 0.125f, 1e-5f);
}

TEST_F(StateTest, LargeStepStillCompletesEveryCycle) {
    state.setAnimation(0, "pulse", true);
    // One step crosses the cycle ends at 0.5, 1.0 and 1.5 and the hits at 0.25, 0.75 and 1.25.
    // Notifications must not be merged or lost when a frame is long.
    state.update(1.6f);
    EXPECT_EQ(rec.count("complete:pulse"), 3);
    EXPECT_EQ(rec.count("event:pulse:hit"), 3);
}

TEST_F(StateTest, NonLoopingCompletesOnceAndHoldsTheLastFrame) {
    state.setAnimation(0, "swing", false);
    run(2.0f);
    EXPECT_EQ(rec.count("complete:swing"), 1);
    EXPECT_EQ(rec.count("event:swing:hit"), 1);
    // One second past the end, the arm still has the final key's angle and does not drop back to
    // the setup pose.
    EXPECT_NEAR(rotation("arm"), 180.0f, 1e-3f);
}

TEST_F(StateTest, EventCarriesKeyValuesOverEventDefaults) {
    AnimationEvent got;
    state.addListener(AnimationEventType::Event,
                      [&](const AnimationNotification& n) { got = n.event; });
    state.setAnimation(0, "swing", false);
    // Goes past the key at 0.375; the event reports the key's time, not the track time of 0.5.
    state.update(0.5f);
    EXPECT_EQ(got.name, "hit");
    EXPECT_EQ(got.intValue, 1);        // from the event's defaults
    EXPECT_FLOAT_EQ(got.floatValue, 2.5f);  // from the key
    EXPECT_FLOAT_EQ(got.time, 0.375f);
}

// --------------------------------------------------------------------- notifications

TEST_F(StateTest, NotificationsArriveAfterTheUpdateHasFinished) {
    state.setAnimation(0, "swing", false);
    // A negative start value makes a handler that was not called show up as a failure.
    float seenTime = -1.0f;
    state.addListener(AnimationEventType::Event, [&](const AnimationNotification&) {
        seenTime = state.current(0)->trackTime();
    });
    state.update(0.5f);
    EXPECT_FLOAT_EQ(seenTime, 0.5f);  // the event at 0.375 was seen only once time reached 0.5
}

TEST_F(StateTest, HandlersChainCombosFromCompleteAndEvent) {
    // attack "swing" -> on its hit event queue nothing, on complete start "pulse", and on
    // the first pulse event switch to "poseB": a chain built entirely inside handlers.
    state.addListener(AnimationEventType::Complete, [&](const AnimationNotification& n) {
        if (n.entry->animationName() == "swing") state.setAnimation(0, "pulse", false);
    });
    state.addListener(AnimationEventType::Event, [&](const AnimationNotification& n) {
        if (n.entry->animationName() == "pulse") state.setAnimation(0, "poseB", true, 0.25f);
    });
    state.setAnimation(0, "swing", false);
    // Swing completes at 1.0, and pulse reaches its hit 0.25 s later, so poseB starts at 1.25 and
    // its mix of 0.25 s ends at 1.5. Swing was replaced without a mix and ends right after its
    // interrupt. Pulse is still fading out, so its end comes last, and having been cut off halfway
    // it sends no complete.
    run(1.5f);
    ASSERT_TRUE(state.current(0));
    EXPECT_EQ(state.current(0)->animationName(), "poseB");
    const std::vector<std::string> expected = {
        "start:swing",    "event:swing:hit", "complete:swing", "interrupt:swing", "end:swing",
        "start:pulse",    "event:pulse:hit", "interrupt:pulse", "start:poseB", "complete:poseB",
        "end:pulse"};
    EXPECT_EQ(rec.log, expected);
    EXPECT_NEAR(rotation("arm"), 150.0f, 1e-3f);
}

TEST_F(StateTest, ListenersDetachByIdAndByOwner) {
    int a = 0, b = 0;
    // Serves just as an address that identifies the listener's owner; its value is not used.
    int owner = 0;
    ListenerId id = state.addListener([&](const AnimationNotification&) { ++a; });
    state.addListener([&](const AnimationNotification&) { ++b; }, &owner);
    state.setAnimation(0, "pulse", true);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    state.removeListener(id);
    state.removeListeners(&owner);
    state.setAnimation(0, "pulse", true);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(rec.count("start:pulse"), 2);  // the recorder's own listener stays
}

TEST_F(StateTest, ListenerRemovedInsideANotificationIsNotCalledAgain) {
    int calls = 0;
    // Declared before the listener is added because the lambda reads it by reference. The first
    // notification comes from setAnimation() below, when the real id has already been stored.
    ListenerId id = 0;
    id = state.addListener([&](const AnimationNotification&) {
        ++calls;
        state.removeListener(id);
    });
    state.setAnimation(0, "swing", false);
    state.update(2.0f);
    EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------------------- mixing

TEST_F(StateTest, CrossfadeWeightsFollowTheMixDuration) {
    // poseA: arm +0, hand +40. poseB: arm +60, hand not keyed, so it fades back to setup.
    state.setAnimation(0, "poseA", true);
    state.update(0.125f);
    TrackEntryPtr b = state.setAnimation(0, "poseB", true, 0.5f);
    // The steps bring the mix to 0, 0.25, 0.5 and 1 of its 0.5 s. The arm is 90 + 60 × mix, giving
    // 105 at a quarter, and the hand is 40 × (1 − mix), giving 30.
    const struct { float step, arm, hand; } cases[] = {
        {0.0f, 90, 40}, {0.125f, 105, 30}, {0.125f, 120, 20}, {0.25f, 150, 0}};
    for (auto c : cases) {
        state.update(c.step);
        EXPECT_NEAR(rotation("arm"), c.arm, 1e-3f) << "mix " << b->mixTime();
        EXPECT_NEAR(rotation("hand"), c.hand, 1e-3f) << "mix " << b->mixTime();
    }
    // Once the mix is complete, the new entry lets go of the old one, and that is when the old
    // one's end is sent.
    EXPECT_EQ(b->mixingFrom(), nullptr);
    EXPECT_EQ(rec.count("end:poseA"), 1);
}

TEST_F(StateTest, DefaultMixAppliesWhenNoneIsGiven) {
    state.defaultMix = 0.5f;
    state.setAnimation(0, "poseA", true);
    TrackEntryPtr b = state.setAnimation(0, "poseB", true);
    state.update(0.25f);
    // 0.25 s of the default 0.5 s is half the way from 90 to 150.
    EXPECT_NEAR(rotation("arm"), 120.0f, 1e-3f);
    EXPECT_FLOAT_EQ(b->mixDuration(), 0.5f);
}

TEST_F(StateTest, EmptyAnimationFadesAnUpperTrackOut) {
    state.setAnimation(0, "poseA", true);
    state.setAnimation(1, "poseB", true);
    state.update(0.125f);
    EXPECT_NEAR(rotation("arm"), 150.0f, 1e-3f);  // track 1 overrides track 0
    TrackEntryPtr empty = state.setEmptyAnimation(1, 0.5f);
    EXPECT_TRUE(empty->isEmpty());
    state.update(0.25f);
    EXPECT_NEAR(rotation("arm"), 120.0f, 1e-3f);  // halfway back to track 0
    state.update(0.25f);
    EXPECT_NEAR(rotation("arm"), 90.0f, 1e-3f);
    // poseB does not key the hand, so track 1 leaves track 0's value there throughout.
    EXPECT_NEAR(rotation("hand"), 40.0f, 1e-3f);  // track 0 untouched
    EXPECT_EQ(rec.count("end:poseB"), 1);
}

TEST_F(StateTest, EmptyAnimationOnTrackZeroFadesToSetup) {
    state.setAnimation(0, "poseB", true);
    state.setEmptyAnimation(0, 0.5f);
    // Three quarters of the fade are done: 150 − 0.75 × 60 = 105. With no track below, the setup
    // pose is what shows through.
    state.update(0.375f);
    EXPECT_NEAR(rotation("arm"), 105.0f, 1e-3f);
}

// --------------------------------------------------------------------- queue and clear

TEST_F(StateTest, AddAnimationStartsWhenThePreviousEnds) {
    state.setAnimation(0, "swing", false);
    TrackEntryPtr next = state.addAnimation(0, "pulse", true, 0.0f);
    // A delay of 0 asks for one worked out from the previous entry: its duration of 1.0 less the
    // mix, here 0.
    EXPECT_FLOAT_EQ(next->delay(), 1.0f);
    run(0.875f);
    EXPECT_EQ(state.current(0)->animationName(), "swing");
    run(0.25f);  // to 1.125: pulse took over at 1.0 with 0.125 carried over
    EXPECT_EQ(state.current(0)->animationName(), "pulse");
    EXPECT_NEAR(state.current(0)->trackTime(), 0.125f, 1e-5f);
    EXPECT_EQ(rec.count("start:pulse"), 1);
    EXPECT_EQ(rec.count("complete:swing"), 1);
}

TEST_F(StateTest, AddWithMixStartsEarlySoTheMixEndsWithThePrevious) {
    state.setAnimation(0, "swing", false);
    TrackEntryPtr next = state.addAnimation(0, "pulse", true, 0.0f, 0.25f);
    // The mix of 0.25 is taken off swing's duration of 1.0, so both finish together. The next
    // entry's positive delay is kept as given and counts from pulse's start: 0.75 + 0.375 = 1.125,
    // which is before the 1.25 reached below.
    EXPECT_FLOAT_EQ(next->delay(), 0.75f);
    TrackEntryPtr later = state.addAnimation(0, "swing", false, 0.375f);
    EXPECT_FLOAT_EQ(later->delay(), 0.375f);
    run(1.25f);
    EXPECT_EQ(state.current(0)->animationName(), "swing");
}

TEST_F(StateTest, AddOnAnEmptyTrackPlaysAfterItsDelay) {
    TrackEntryPtr e = state.addAnimation(0, "swing", false, 0.5f);
    // With nothing to wait for, the entry becomes current at once and holds at time 0 until its
    // delay is over. At 0.75 in total, 0.25 of the animation has played.
    EXPECT_EQ(state.current(0), e);
    state.update(0.25f);
    EXPECT_FLOAT_EQ(e->animationTime(), 0.0f);
    state.update(0.5f);
    EXPECT_FLOAT_EQ(e->animationTime(), 0.25f);
}

TEST_F(StateTest, ClearTrackEndsItsEntriesAndReturnsToSetup) {
    state.setAnimation(0, "poseA", true);
    state.setAnimation(1, "poseB", true);
    state.addAnimation(1, "swing", false, 1.0f);
    state.clearTrack(1);
    EXPECT_EQ(state.current(1), nullptr);
    EXPECT_EQ(rec.count("end:poseB"), 1);
    EXPECT_NEAR(rotation("hand"), 40.0f, 1e-3f);
    EXPECT_NEAR(rotation("arm"), 90.0f, 1e-3f);
    run(2.0f);
    EXPECT_EQ(rec.count("start:swing"), 0);  // the queued entry went with the track
    state.clearTracks();
    EXPECT_EQ(state.current(0), nullptr);
    // With no track left, applying the state puts the hand back to its setup angle instead of
    // leaving the last pose.
    EXPECT_NEAR(rotation("hand"), 0.0f, 1e-3f);
}

// ------------------------------------------------------------------------- time scale

TEST_F(StateTest, TimeScaleZeroFreezesAndOneResumes) {
    TrackEntryPtr e = state.setAnimation(0, "swing", false);
    state.update(0.25f);
    state.timeScale = 0.0f;
    run(1.0f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.25f);
    EXPECT_EQ(rec.count("event:swing:hit"), 0);
    state.timeScale = 1.0f;
    state.update(0.25f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.5f);
    EXPECT_EQ(rec.count("event:swing:hit"), 1);
    // An entry's own scale multiplies its time: a step of 0.125 adds 0.25 to the 0.5 already
    // played.
    e->timeScale = 2.0f;
    state.update(0.125f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.75f);
}

// ------------------------------------------------------------------------ names, info

TEST_F(StateTest, DurationsAndUnknownNames) {
    EXPECT_FLOAT_EQ(state.animationDuration("swing"), 1.0f);
    EXPECT_FLOAT_EQ(state.animationDuration("pulse"), 0.5f);
    // A single-pose animation lasts 0, the same answer as for an unknown name, so hasAnimation()
    // is the way to tell them apart.
    EXPECT_FLOAT_EQ(state.animationDuration("poseA"), 0.0f);
    EXPECT_FLOAT_EQ(state.animationDuration("nope"), 0.0f);
    EXPECT_FALSE(state.data().hasAnimation("nope"));
    // An unknown name gives a null entry and leaves the track as it was, so callers must check the
    // result before using it.
    EXPECT_EQ(state.setAnimation(0, "nope", true), nullptr);
    EXPECT_EQ(state.addAnimation(0, "nope", true, 0), nullptr);
    EXPECT_EQ(state.current(0), nullptr);
    TrackEntryPtr e = state.setAnimation(2, "pulse", true);
    EXPECT_EQ(e->trackIndex(), 2);
    EXPECT_TRUE(e->loop());
    // Using track 2 makes the count 3, as it covers the empty tracks below it.
    EXPECT_EQ(state.trackCount(), 3);
}

}  // namespace fb
