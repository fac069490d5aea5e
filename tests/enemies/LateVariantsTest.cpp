// Enemy kinds 8 to 12 from their real templates: their own moves (the ravager's leap, the
// lancer's combos and charge, the priestess's summon, the imp's retreat, the troll's
// pillar) and the faults such moves once had.
#include "EnemyFixture.h"

#include "enemies/variants/EffectEnemy8.h"
#include "enemies/variants/Enemy10.h"
#include "enemies/variants/Enemy11.h"
#include "enemies/variants/Enemy12.h"
#include "enemies/variants/Enemy8.h"
#include "enemies/variants/Enemy9.h"

namespace fb::test {
namespace {

class LateVariantsTest : public EnemyWorld {
protected:
    // The live spawned object of `t` (the first one found).
    Object* live(const Template& t) {
        for (Object* o : world.roots())
            if (o->activeInHierarchy() && o->name() == t.name) return o;
        return nullptr;
    }
    float time() const { return static_cast<float>(world.time().time); }
};

// ---------------------------------------------------------------- every kind

// A hurt plays out before the next decision: neither an idle nor a strike cuts it short.
TEST_F(LateVariantsTest, KindsEightToTwelveLetAHurtPlayOut) {
    for (EnemyType type : {EnemyType::enemy8, EnemyType::enemy9, EnemyType::enemy11, EnemyType::enemy12}) {
        SCOPED_TRACE(enemyTypeName(type));
        spawnHero({-1.35f, 0});  // in every one's reach, outside the imp's retreat
        pinHero();
        auto& e = spawnEnemy<EnemySkillFight>(type, {0, 0}, 1, false, false);
        e.timerSkill = 1e6f;
        e.timeAttack = 1000;  // its strikes cool: a decision would show idle
        e.timerAttack = time();
        seconds(0.65f);
        ASSERT_FALSE(e.isAttacking);
        e.TakeDamage(hit(1));
        frames(2);
        ASSERT_EQ(e.CurrentAnimation(), e.aniHit);
        frames(10);
        EXPECT_EQ(e.CurrentAnimation(), e.aniHit);
        EXPECT_TRUE(until([&] { return !e.isHiting; }, 1.5f));
        world.pool().recycleEverything();
        frames(1);
    }
}

// ---------------------------------------------------------------- the ravager

// It leaps from a few steps off, lands short of the hero and raises its two spikes, which
// sink and go back to the pool on their own.
TEST_F(LateVariantsTest, RavagerLeapsShortOfTheHeroAndRaisesItsSpikes) {
    TestHero& h = spawnHero({0, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy8>(EnemyType::enemy8, {4, 0});
    e.timerSkill = -100;
    ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniSkill2; }, 2.0f));
    EXPECT_NEAR(distanceX(e), e.landShort, 0.3f);
    EXPECT_TRUE(e.notTakeHit);  // nothing staggers it in the air
    const float hpBefore = h.currentHP;
    ASSERT_TRUE(until([&] { return spawned(enemyTemplates().enemy8Spikes) == 1; }, 0.5f));
    EXPECT_TRUE(until([&] { return h.currentHP < hpBefore; }, 1.0f));
    EXPECT_TRUE(until([&] { return !e.isAttacking; }, 1.5f));
    EXPECT_FALSE(e.notTakeHit);
    EXPECT_FALSE(e.SkillReady());
    EXPECT_TRUE(until([&] { return spawned(enemyTemplates().enemy8Spikes) == 0; }, 4.0f));
}

// ---------------------------------------------------------------- the lancer

// Its attacks take turns: the bash and thrust, then the sweep and lunge, and so on.
TEST_F(LateVariantsTest, LancerAlternatesItsTwoCombos) {
    spawnHero({-1.6f, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy9>(EnemyType::enemy9, {0, 0});
    e.timerSkill = 1e6f;  // no charge
    watch(e);
    seconds(12.0f);
    std::vector<std::string> combos;
    for (const std::string& a : started)
        if (a == e.aniAtt || a == e.aniAtk21) combos.push_back(a);
    ASSERT_GE(combos.size(), 4u);
    for (size_t i = 0; i < combos.size(); ++i) EXPECT_EQ(combos[i], i % 2 ? e.aniAtk21 : e.aniAtt) << i;
    EXPECT_TRUE(saw(e.aniAtk22));  // the lunge ends in its thrust
}

// The charge holds isAttacking from its start to its end whichever way it runs, and ends
// the same way both ways: the skill cooling, the strike's box closed, free to move.
TEST_F(LateVariantsTest, LancerChargesTheSameWayInBothDirections) {
    for (float side : {4.0f, -4.0f}) {
        SCOPED_TRACE(side > 0 ? "leftwards" : "rightwards");
        spawnHero({0, 0});
        pinHero();
        auto& e = spawnEnemy<Enemy9>(EnemyType::enemy9, {side, 0});
        e.timerSkill = -100;
        e.timeAttack = 1000;
        e.timerAttack = time();
        watch(e);
        ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniSkill2; }, 2.0f));
        const float start = time();
        int framesLoose = 0;
        while (e.cantMove && time() < start + 3) {
            framesLoose += !e.isAttacking;
            frames(1);
        }
        EXPECT_EQ(framesLoose, 0);
        EXPECT_TRUE(saw(e.aniSkill3));
        ASSERT_TRUE(until([&] { return !e.isAttacking; }, 3.0f));
        EXPECT_FALSE(e.cantMove || e.notTakeHit || e.isUsingSkill);
        EXPECT_FALSE(e.triggerAtt[3]->activeSelf());
        EXPECT_FALSE(e.SkillReady());
        world.pool().recycleEverything();
        frames(1);
    }
}

// A charge that never comes within 2 units of the hero strikes nothing and still cools.
TEST_F(LateVariantsTest, LancerChargeThatNeverComesCloseEndsWithoutAStrike) {
    spawnHero({0, 0});
    pinHero();
    hero->transform().setPosition({0, 3});  // up on a ledge, out of the lance's way
    auto& e = spawnEnemy<Enemy9>(EnemyType::enemy9, {4, 0});
    e.timerSkill = -100;
    watch(e);
    ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniSkill2; }, 2.0f));
    ASSERT_TRUE(until([&] { return !e.isAttacking; }, 3.0f));
    EXPECT_FALSE(saw(e.aniSkill3));
    EXPECT_FALSE(e.SkillReady());
    EXPECT_FALSE(e.cantMove || e.notTakeHit);
}

// ---------------------------------------------------------------- the priestess

// The summon counts its deepling at once (and sets the skill's timer at the call, not at
// the end of the animation); the deepling starts a second later even when the priestess is
// killed or taken back to the pool meanwhile, and its death lets the wave go on.
TEST_F(LateVariantsTest, PriestessMinionStartsWhateverBecomesOfThePriestess) {
    const char* cases[] = {"priestess lives", "priestess killed", "priestess recycled"};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(cases[c]);
        spawnHero({-5, 0});
        pinHero();
        level->extraEnemies = 0;
        auto& e = spawnEnemy<Enemy10>(EnemyType::enemy10, {0, 0});
        e.timerSkill = -100;
        const Template& minionT = enemyTemplates().enemy10Minion;
        ASSERT_TRUE(until([&] { return spawned(minionT) == 1; }, 2.0f));
        EXPECT_NEAR(e.timerSkill, time(), 0.02f);
        EXPECT_EQ(level->extraEnemies, 1);
        auto* minion = live(minionT)->getComponent<EnemyCloseFight>();
        ASSERT_NE(minion, nullptr);
        EXPECT_FALSE(minion->canStart);
        if (c == 1) e.TakeDamage(hit(1e6f));
        if (c == 2) world.pool().recycle(e.object());
        ASSERT_TRUE(until([&] { return minion->canStart; }, 2.0f));
        EXPECT_EQ(minion->enemyType, EnemyType::enemy10);
        const size_t goneBefore = gone.size();
        minion->TakeDamage(hit(1e6f));
        frames(2);
        ASSERT_EQ(gone.size(), goneBefore + 1);  // its SpawnWave: the wave's count goes down
        EXPECT_EQ(gone.back().get(), &minion->object());
        world.pool().recycleEverything();
        frames(1);
    }
}

// A deepling taken back to the pool before it starts is left alone: the pooled object,
// out again as another deepling, is not started by the old call.
TEST_F(LateVariantsTest, PriestessMinionRecycledBeforeItStartsIsLeftAlone) {
    spawnHero({-5, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy10>(EnemyType::enemy10, {0, 0});
    e.timerSkill = -100;
    const Template& minionT = enemyTemplates().enemy10Minion;
    ASSERT_TRUE(until([&] { return spawned(minionT) == 1; }, 2.0f));
    Object& first = *live(minionT);
    world.pool().recycle(first);
    e.timerSkill = 1e6f;
    Object& again = world.pool().spawn(minionT, {3, 0});
    ASSERT_EQ(&again, &first);
    auto* m = again.getComponent<EnemyCloseFight>();
    m->SetStart(false);
    seconds(1.5f);
    EXPECT_FALSE(m->canStart);
}

// ---------------------------------------------------------------- the imp

// A hero right up close makes it step back instead of jabbing.
TEST_F(LateVariantsTest, ImpStepsBackFromAHeroTooClose) {
    spawnHero({-0.8f, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy11>(EnemyType::enemy11, {0, 0});
    e.timerSkill = 1e6f;
    watch(e);
    ASSERT_TRUE(until([&] { return distanceX(e) > e.offsetXMoveBack; }, 2.0f));
    EXPECT_FALSE(saw(e.aniAtt));
    EXPECT_TRUE(until([&] { return saw(e.aniAtt); }, 4.0f));  // then jabs from its own distance
}

// ---------------------------------------------------------------- the troll

// The pillar comes up under the hero on the troll's own ground, even under a hero in the
// air, and goes back to the pool after its three animations.
TEST_F(LateVariantsTest, TrollPillarRisesUnderTheHeroOnItsOwnGround) {
    spawnHero({-3, 0});
    pinHero();
    hero->transform().setPosition({-3, 1.5f});
    auto& e = spawnEnemy<Enemy12>(EnemyType::enemy12, {0, 0});
    e.timerSkill = -100;
    const Template& pillarT = enemyTemplates().enemy12Spike;
    ASSERT_TRUE(until([&] { return spawned(pillarT) == 1; }, 3.0f));
    Object* pillar = live(pillarT);
    ASSERT_NE(pillar, nullptr);
    EXPECT_NEAR(pillar->transform().position().x, -3, 0.05f);
    EXPECT_NEAR(pillar->transform().position().y, e.transform().position().y + e.skillHeight, 0.05f);
    EXPECT_TRUE(until([&] { return spawned(pillarT) == 0; }, 3.0f));
    EXPECT_TRUE(until([&] { return !e.isAttacking; }, 2.0f));
    EXPECT_FALSE(e.SkillReady());
}

// Its smash and its sweep keep their own cooldowns: the sweep comes while the smash cools.
TEST_F(LateVariantsTest, TrollSweepsWhileItsSmashCools) {
    spawnHero({-1.8f, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy12>(EnemyType::enemy12, {0, 0});
    e.timerSkill = 1e6f;
    watch(e);
    ASSERT_TRUE(until([&] { return saw(e.aniAtt); }, 3.0f));
    const float smash = time();
    ASSERT_TRUE(until([&] { return saw(e.aniAtk2); }, e.timeAttack + 2));
    EXPECT_LT(e.timerAttack, smash + e.timeAttack);  // the smash was still cooling
}

}  // namespace
}  // namespace fb::test
