/*
 * Steps a World by hand to check two of its services: tweens, which change transforms or values
 * over time, and the pool, which reuses objects built from a Template. Tweens advance inside
 * world.step(), so the expected values follow from the number of frames times the step length.
 * Pool calls take effect at once and are checked mostly without stepping. The pool tests watch
 * instances through a log that their Probe components write to, and through weak handles.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/scene/World.h"

namespace fb::test {

class TweenTest : public ::testing::Test {
protected:
    // At the default step, two frames make 0.1 s and four make 0.2 s, which is how the durations
    // below map to frame counts.
    void frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    World world;
    Object& obj = world.createObject("o");
};

TEST_F(TweenTest, MoveReachesTargetAndCompletesOnce) {
    int done = 0;
    world.tweens().move(obj.transform(), {4, 2}, 0.5f).setEase(Ease::Linear).onComplete([&] { ++done; });
    // 0.25 s of 0.5 s with linear easing gives half of x = 4. The next ten frames run past the
    // end, yet the position must equal the target exactly and the callback must fire once.
    frames(5);
    EXPECT_NEAR(obj.transform().position().x, 2.0f, 1e-4f);
    frames(10);
    EXPECT_EQ(obj.transform().position(), (Vec2{4, 2}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(TweenTest, YoyoTwoPlaysGoesThereAndBack) {
    obj.transform().setLocalScale({1, 1});
    int done = 0;
    world.tweens().scale(obj.transform(), {0.9f, 0.9f}, 0.1f).setLoops(2, LoopType::Yoyo).onComplete([&] { ++done; });
    // Each play lasts two frames: the first ends at 0.9, the second back at 1.0. Completion comes
    // after both plays, not after each.
    frames(2);
    EXPECT_NEAR(obj.transform().localScale().x, 0.9f, 1e-4f);
    frames(2);
    EXPECT_NEAR(obj.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, IncrementalLoopsKeepAdding) {
    auto h = world.tweens().moveX(obj.transform(), 1.0f, 0.1f).setEase(Ease::Linear).setLoops(-1, LoopType::Incremental);
    // 0.3 s holds three loops of 0.1 s, each adding 1 to x. A loop count of -1 has no end, so the
    // tween has to be killed by its handle.
    frames(6);
    EXPECT_NEAR(obj.transform().position().x, 3.0f, 1e-3f);
    h.kill();
    EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, KillByTargetSkipsCompletionUnlessAsked) {
    int done = 0;
    world.tweens().move(obj.transform(), {1, 0}, 1.0f).onComplete([&] { ++done; });
    frames(1);
    EXPECT_TRUE(world.tweens().isTweening(&obj.transform()));
    // Tweens are matched by the address of their target, and the result is the number killed. The
    // 30 frames that follow last 1.5 s, longer than the tween, and prove that it is really gone.
    EXPECT_EQ(world.tweens().kill(&obj.transform()), 1);
    frames(30);
    EXPECT_EQ(done, 0);
    world.tweens().move(obj.transform(), {1, 0}, 1.0f).onComplete([&] { ++done; });
    // With true, the tween jumps to its end value and calls its completion handler inside this
    // call, without a step.
    world.tweens().kill(&obj.transform(), true);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(obj.transform().position(), (Vec2{1, 0}));
}

TEST_F(TweenTest, RealTimeTweensRunWhilePausedAndDelaysCount) {
    float v = 0.0f;
    world.time().setTimeScale(0.0f);
    world.tweens().value(obj, 0.0f, 1.0f, 0.2f, [&](float x) { v = x; }).setRealTime().setDelay(0.1f).setEase(Ease::Linear);
    frames(3);
    EXPECT_NEAR(v, 0.25f, 1e-3f);  // 0.1 s delay, then 0.05 s of 0.2 s
    // Total real time is now 0.35 s, past the 0.3 s of delay plus duration.
    frames(4);
    EXPECT_NEAR(v, 1.0f, 1e-4f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    auto h = world.tweens().moveX(obj.transform(), 1.0f, 0.2f).setEase(Ease::Linear);
    frames(1);
    h.pause();
    // The paused frames add nothing: 0.05 s of 0.2 s leaves x at 0.25, and three more frames after
    // play() complete the remaining 0.15 s.
    frames(10);
    EXPECT_NEAR(obj.transform().position().x, 0.25f, 1e-4f);
    h.play();
    frames(3);
    EXPECT_NEAR(obj.transform().position().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsOwner) {
    int done = 0, updates = 0;
    world.tweens().moveX(obj.transform(), 1.0f, 0.2f).onComplete([&] { ++done; }).onUpdate([&] { ++updates; });
    frames(1);
    world.destroy(obj);
    frames(10);
    EXPECT_EQ(done, 0);
    // The one update comes from the frame before the destroy.
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, PunchScaleSettlesBack) {
    obj.transform().setLocalScale({2, 2});
    world.tweens().punchScale(obj.transform(), {0.5f, 0.5f}, 0.3f, 6, 0.5f);
    float maxSeen = 0.0f;
    // Ten steps of 0.033 s make 0.33 s, just over the 0.3 s duration. The peak shows that the
    // scale really moved, and the last check that it returned to its starting value of 2.
    for (int i = 0; i < 10; ++i) {
        world.step(0.033f);
        maxSeen = std::max(maxSeen, obj.transform().localScale().x);
    }
    EXPECT_GT(maxSeen, 2.1f);
    EXPECT_NEAR(obj.transform().localScale().x, 2.0f, 1e-4f);
}

TEST(Ease, EndpointsAndOvershoot) {
    for (Ease e : {Ease::Linear, Ease::OutBack, Ease::InOut, Ease::OutQuad, Ease::InQuad, Ease::OutCubic}) {
        EXPECT_NEAR(applyEase(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(applyEase(e, 1.0f), 1.0f, 1e-5f);
    }
    // OutBack goes beyond its target before settling on 1, so callers must accept values above 1
    // on the way.
    EXPECT_GT(applyEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_NEAR(applyEase(Ease::InOut, 0.5f), 0.5f, 1e-5f);
}

// ---------------------------------------------------------------- pool

class PoolTest : public ::testing::Test {
protected:
    // Declared before world so that it is destroyed after it: the probes inside the world hold a
    // pointer to this log.
    std::vector<std::string> log;
    World world;
    Template enemy{"enemy", [this](Object& root) { root.addComponent<Probe>(&log, "e"); }};
};

TEST_F(PoolTest, RecycleAndSpawnReuseTheInstanceWithCallbacks) {
    Object& a = world.pool().spawn(enemy, {1, 0});
    world.step(0.016f);
    // Drops the entries of the first spawn, leaving just what recycling and reuse add.
    log.clear();
    world.pool().recycle(a);
    EXPECT_FALSE(a.activeSelf());
    Object& b = world.pool().spawn(enemy, {5, 0}, true);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.transform().position(), (Vec2{5, 0}));
    EXPECT_TRUE(b.transform().flipped());
    EXPECT_EQ(log, (std::vector<std::string>{"e:deactivated", "e:activated"}));
}

TEST_F(PoolTest, LifeHandleOfAnOldLifeStaysEmpty) {
    Object& a = world.pool().spawn(enemy, {});
    Ref<Object> weak(a);
    // A Ref follows the object itself, whereas a LifeRef is tied to one stretch between spawn and
    // recycle. After reuse the object is alive, but the old life is over, for the object's handle
    // and the component's alike.
    LifeRef<Object> life(a);
    LifeRef<Probe> lifeProbe(a.getComponent<Probe>());
    world.pool().recycle(a);
    world.pool().spawn(enemy, {});
    EXPECT_TRUE(weak);        // same object, alive
    EXPECT_FALSE(life);       // but not the life the handle saw
    EXPECT_FALSE(lifeProbe);
    // A late recycle through the old life must not touch the new one.
    if (Object* o = life.get()) world.pool().recycle(*o);
    EXPECT_TRUE(a.activeSelf());
}

TEST_F(PoolTest, PrewarmRecycleAllAndNonPooled) {
    world.pool().prewarm(enemy, 3);
    EXPECT_EQ(world.pool().freeCount(enemy), 3u);
    // Two spawns take two of the three prewarmed instances, and recycleAll() brings the free count
    // back to 3.
    Object& a = world.pool().spawn(enemy, {});
    world.pool().spawn(enemy, {});
    EXPECT_EQ(world.pool().spawnedCount(enemy), 2u);
    world.pool().recycleAll(enemy);
    EXPECT_EQ(world.pool().freeCount(enemy), 3u);
    world.pool().recycle(a);  // twice: nothing happens
    EXPECT_EQ(world.pool().freeCount(enemy), 3u);
    Object& plain = world.createObject("plain");
    Ref<Object> pr(plain);
    // This object did not come from a template, so there is no free list for it and recycling
    // destroys it.
    world.pool().recycle(plain);
    EXPECT_FALSE(pr);
}

TEST_F(PoolTest, SpawnUnderParentAndPoolDoesNotResetScale) {
    Object& parent = world.createObject("parent");
    parent.transform().setPosition({3, 3});
    Object& a = world.pool().spawn(enemy, parent);
    EXPECT_EQ(a.parent(), &parent);
    EXPECT_EQ(a.transform().position(), (Vec2{3, 3}));
    // Recycling detaches the object from its parent but leaves its scale, so code that changes the
    // scale of a pooled object must set it again after a spawn.
    a.transform().setLocalScale({2, 2});
    world.pool().recycle(a);
    EXPECT_EQ(a.parent(), nullptr);
    Object& b = world.pool().spawn(enemy, {0, 0});
    EXPECT_EQ(b.transform().localScale(), (Vec2{2, 2}));
}

TEST_F(PoolTest, SceneLoadDestroysPooledInstancesCleanly) {
    world.registerScene(0, [](World&) {});
    Object& a = world.pool().spawn(enemy, {});
    world.pool().recycle(a);
    world.loadSceneAsync(0);
    world.step(0.016f);
    // The load also destroys instances waiting in the pool, and the pool must forget them.
    // Otherwise the next spawn would hand out a dead object; the reference a is not to be used
    // from here on.
    EXPECT_EQ(world.pool().freeCount(enemy), 0u);
    Object& b = world.pool().spawn(enemy, {});
    EXPECT_TRUE(b.activeSelf());
}

}  // namespace fb::test
