// Skill-effect objects: the hit opened by an event, the return to the pool, the
// explosion, looping effects, and the impact spark.
#include "heroes/HeroFixture.h"

#include "combat/damage/EffectSkill.h"

namespace fb::test {
namespace {

// Builds skill effects from small in-code templates, starts them with Play and steps simulated
// time, then reads the outcome from collider and active flags and from how many objects of a
// template the pool still has out. The pooled tests follow one path: spawn, Play, wait to either
// side of an expected moment, check the pool count or the active flag. Two of them run a second
// life as well, because state left over from the first only shows on reuse. The facing and spark
// tests place plain world objects instead.
class EffectTest : public HeroWorld {
protected:
    // An effect drawn with the hero's figure, playing one of its strikes.
    static Template effectTemplate(std::function<void(EffectSkill&)> configure) {
        // Captures configure by value, since the template runs this builder at spawn time, after
        // effectTemplate has returned.
        return Template{"effect", [configure](Object& o) {
                            o.setTag("AttackPlayer");
                            o.setLayer(Layers::nameToLayer("PlayerAttack"));
                            o.addComponent<SkeletonAnimation>().load("skeletons/player1");
                            o.addComponent<BoxCollider2D>(Vec2{1, 1}).setTrigger(true);
                            o.addComponent<DamageController>();
                            configure(o.addComponent<EffectSkill>());
                        }};
    }
};

TEST_F(EffectTest, TheCallEventOpensTheHitAndCompletionRecyclesIt) {
    Template t = effectTemplate([](EffectSkill& e) {
        e.nameAni = "attack1";
        e.eventCall = "call";
        e.autoKill = true;
        e.disableBoxInStart = true;
    });
    Object& like = world.createObject("facing");
    like.transform().setFlipped(true);
    // The second pass checks the state that the first life left behind.
    for (int use = 0; use < 2; ++use) {
        Object& o = world.pool().spawn(t, {0, 0});
        if (use == 0) frames(1);  // start-up subscribes the notifications
        auto* fx = o.getComponent<EffectSkill>();
        Collider* box = o.getComponent<Collider>();
        // Only the first life is closed by hand; the second must come out of the pool already
        // closed, which the last check of the previous pass demands.
        if (use == 0) box->setEnabled(false);
        fx->Play(like.transform());
        EXPECT_TRUE(o.transform().flipped());
        seconds(0.1f);
        EXPECT_FALSE(box->enabled()) << use;  // no hit before the call
        // The checks fall at about 0.1, 0.25 and 0.45 s after Play, so the call must come between
        // the first two and the animation must end before the third.
        seconds(0.15f);
        EXPECT_TRUE(box->enabled()) << use;
        seconds(0.2f);
        EXPECT_EQ(world.pool().spawnedCount(t), 0u) << use;
        EXPECT_FALSE(box->enabled()) << use;  // the next use starts closed again
    }
}

// A skill effect with its own hitboxes: each opens at its event and all close at the end
// event, on every use.
TEST_F(EffectTest, AnEffectsHitboxesOpenAtTheirEventsAndCloseAtTheEnd) {
    Template t{"triggers", [](Object& o) {
                   o.addComponent<SkeletonAnimation>().load("skeletons/player1");
                   auto& fx = o.addComponent<EffectSkillTrigger>();
                   fx.nameAni = "attack1";
                   fx.autoKill = true;
                   fx.eventStart[0] = "move";   // attack1: move 0.06, start 0.12, end 0.2
                   fx.eventStart[1] = "start";
                   fx.eventEnd = "end";
                   for (int k = 0; k < 2; ++k) {
                       Object& box = o.world().createObject("Hit" + std::to_string(k), &o);
                       box.addComponent<BoxCollider2D>(Vec2{1, 1}).setTrigger(true);
                       // Starts inactive because the test reads the active flag as "hit open"; a
                       // box active from the start would record a false opening time.
                       box.setActive(false);
                       fx.atkTrigger[k] = Ref<Object>(&box);
                   }
               }};
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        Object& o = world.pool().spawn(t, {0, 0});
        if (use == 0) frames(1);  // start-up subscribes the notifications
        auto* fx = o.getComponent<EffectSkillTrigger>();
        Object& hit0 = *fx->atkTrigger[0];
        Object& hit1 = *fx->atkTrigger[1];
        fx->Play();
        // -1 means not seen open yet; the sign test in the loop keeps the first time only.
        float opened0 = -1, opened1 = -1;
        bool closedAfter = false;
        const float start = now();
        for (int i = 0; i < 60 && o.activeSelf(); ++i) {
            frames(1);
            if (hit0.activeSelf() && opened0 < 0) opened0 = now() - start;
            if (hit1.activeSelf() && opened1 < 0) opened1 = now() - start;
            // Both boxes must have opened before a closed pair counts, otherwise the state before
            // the first event would pass.
            if (opened0 >= 0 && opened1 >= 0 && !hit0.activeSelf() && !hit1.activeSelf()) closedAfter = true;
        }
        EXPECT_GE(opened0, 0);
        EXPECT_GT(opened1, opened0);  // each at its own event
        EXPECT_TRUE(closedAfter);  // the end event closed both
        EXPECT_FALSE(o.activeSelf());  // and completion sent it back
    }
}

TEST_F(EffectTest, TheExplosionSpawnsItsEffectAndRecyclesTheCarrier) {
    Template boom{"boom", [](Object&) {}};
    // The effect keeps a pointer to boom, so boom has to outlive the spawned carrier.
    Template t = effectTemplate([&boom](EffectSkill& e) {
        e.nameAni = "attack5";
        e.eventBoomb = "start";  // at 0.26 s
        e.timeDelayCallback = 0.1f;
        e.effectBoomb = &boom;
    });
    Object& o = world.pool().spawn(t, {2, 1});
    frames(1);
    o.getComponent<EffectSkill>()->Play();
    // The event at 0.26 s plus the 0.1 s delay puts the explosion at about 0.36 s, so 0.3 s is
    // still too early and 0.4 s is late enough.
    seconds(0.3f);
    EXPECT_EQ(world.pool().spawnedCount(boom), 0u);
    seconds(0.1f);
    EXPECT_EQ(world.pool().spawnedCount(boom), 1u);
    EXPECT_EQ(world.pool().spawnedCount(t), 0u);
}

TEST_F(EffectTest, ALoopingEffectGoesAfterItsTime) {
    Template t = effectTemplate([](EffectSkill& e) {
        e.nameAni = "run";
        e.isLoop = e.autoKill = true;
        e.timeLoop = 0.5f;
    });
    world.pool().spawn(t, {0, 0}).getComponent<EffectSkill>()->Play();
    // The checks at 0.4 and 0.6 s bracket the 0.5 s loop time.
    seconds(0.4f);
    EXPECT_EQ(world.pool().spawnedCount(t), 1u);
    seconds(0.2f);
    EXPECT_EQ(world.pool().spawnedCount(t), 0u);
}

TEST_F(EffectTest, HeroTwosFourthSkillShowsTheParticlesOfItsFacing) {
    Object& o = world.createObject("fx");
    o.addComponent<SkeletonAnimation>().load("skeletons/player1");
    auto& fx = o.addComponent<EffectSkill4Player2>();
    fx.nameAni = "attack1";
    for (int i = 0; i < 2; ++i) fx.par[i] = Ref<Object>(&world.createObject("par", &o));
    Object& like = world.createObject("facing");
    // Left comes first, so the second pass also proves that Play hides the particles shown before.
    // No frame is stepped, so the switch must happen inside Play.
    for (bool left : {true, false}) {
        like.transform().setFlipped(left);
        fx.Play(like.transform());
        EXPECT_EQ(o.transform().flipped(), left);
        EXPECT_EQ(fx.par[0]->activeSelf(), !left);
        EXPECT_EQ(fx.par[1]->activeSelf(), left);
        EXPECT_EQ(o.getComponent<SkeletonAnimation>()->state()->current(0)->animationName(), "attack1");
    }
}

TEST_F(EffectTest, ASparkGrowsWhereASkillTouchesAnEnemy) {
    Template spark{"spark", [](Object&) {}};
    spawnDummy({3, 0});
    Object& skill = world.createObject("skill");
    skill.setLayer(Layers::nameToLayer("PlayerAttack"));
    skill.transform().setLocalPosition({3, 1});
    skill.addComponent<BoxCollider2D>(Vec2{1, 1}).setTrigger(true);
    skill.addComponent<CollisionSkill>().effect = &spark;
    frames(2);
    // Asserts exactly one spark first, because the later zero would also hold if none had ever
    // appeared.
    ASSERT_EQ(world.pool().spawnedCount(spark), 1u);
    // The spark template is empty, so its return to the pool has to be arranged from outside the
    // spark.
    seconds(0.4f);
    EXPECT_EQ(world.pool().spawnedCount(spark), 0u);
}

}  // namespace
}  // namespace fb::test
