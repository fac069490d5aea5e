// The hero autoplayers: the summoned ally's target, stop distance, walk and combo length,
// the hostile copy's approach and stand, both time limits, and the strength share an ally
// or a copy strikes with.
#include <set>

#include "heroes/HeroFixture.h"
#include "heroes/autoplay/PlayerAI.h"
#include "heroes/autoplay/PlayerAIAutoAtk.h"
#include "heroes/input/PlayerInput.h"

namespace fb::test {
namespace {

class AutoplayTest : public HeroWorld {
protected:
    // The main hero at the origin and an ally of it at `at`, set up by its autoplayer.
    TestKit& spawnAlly(Vec2 at) {
        TestKit& h = spawnHero();
        h.typeItemDetail = TypeItemDetail::Legendary;
        allyTemplate = Template{"Ally", [](Object& o) {
                                    auto& kit = o.addComponent<TestKit>();
                                    kit.isAI = true;
                                    buildHero(o, kit, HeroRig{"skeletons/player1"});
                                    o.removeComponent(*o.getComponent<PlayerInput>());
                                }};
        Object& o = world.pool().spawn(allyTemplate, at);
        driver = Ref<PlayerAIAutoAtk>(&o.addComponent<PlayerAIAutoAtk>());
        driver->Init();
        ally = Ref<TestKit>(o.getComponent<TestKit>());
        frames(1);
        return *ally;
    }
    // A hostile copy at `at`, driven by its autoplayer.
    TestKit& spawnCopy(Vec2 at) {
        copyTemplate = Template{"Copy", [](Object& o) {
                                    auto& kit = o.addComponent<TestKit>();
                                    kit.isEnemy = true;
                                    buildHero(o, kit, HeroRig{"skeletons/player1"});
                                    o.removeComponent(*o.getComponent<PlayerInput>());
                                    o.addComponent<PlayerAI>();
                                }};
        Object& o = world.pool().spawn(copyTemplate, at);
        TestKit& c = *o.getComponent<TestKit>();
        c.StartAppear();
        for (int i = 0; i < 200 && !c.canChangeAni; ++i) frames(1);
        return c;
    }

    Template allyTemplate, copyTemplate;
    Ref<TestKit> ally;
    Ref<PlayerAIAutoAtk> driver;
};

// The ally's target and stop distance, frame by frame: with no enemy counted it keeps its
// target; an enemy in its 31 x 2 box is the target at 2; one that dies, or one outside
// the box, gives way to the main hero at 3; never a null target.
TEST_F(AutoplayTest, TheAllysTargetAndStopDistance) {
    TestKit& a = spawnAlly({4, 0});
    Dummy& near = spawnDummy({6, 0}, 0);
    const struct {
        const char* name;
        int counted;       // enemies the level counts
        bool dies;         // the near enemy is dead
        Vec2 enemyAt;      // where the near enemy stands
        bool enemyTarget;  // else the main hero
        float stop;
    } cases[] = {
        {"no enemy counted: the target stays the main hero", 0, false, {6, 0}, false, 3},
        {"an enemy in the box", 1, false, {6, 0}, true, 2},
        {"no enemy counted any more: the target stays", 0, false, {6, 0}, true, 2},
        {"it dies", 1, true, {6, 0}, false, 3},
        {"it dies and the count drops", 0, true, {6, 0}, false, 3},
        {"an enemy 16 away, outside the box", 1, false, {20.5f, 0}, false, 3},
        {"an enemy above the box", 1, false, {6, 3}, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        level->enemies = c.counted;
        near.isDead = c.dies;
        near.object().transform().setLocalPosition(c.enemyAt);
        a.object().transform().setLocalPosition({4, 0});
        frames(1);
        ASSERT_NE(driver->target(), nullptr);
        EXPECT_EQ(driver->target() == &near, c.enemyTarget);
        if (!c.enemyTarget) {
            EXPECT_EQ(driver->target(), hero.get());
        }
        EXPECT_EQ(driver->canAttack(), c.enemyTarget && c.counted > 0);
        EXPECT_FLOAT_EQ(driver->stopDistance(), c.stop);
    }
    // With the main hero gone as well, it stands: no target, no walking request.
    level->enemies = 0;
    near.isDead = true;
    world.destroy(hero->object());
    frames(2);
    EXPECT_EQ(driver->target(), nullptr);
    EXPECT_EQ(a.MoveDir.x, 0);
}

// With no enemy about, the ally walks back to within 3 of the main hero and waits there
// facing it.
TEST_F(AutoplayTest, AnAllyWithNoEnemyWalksBackToTheHeroAndWaitsFacingIt) {
    TestKit& a = spawnAlly({9, 0});
    seconds(0.5f);
    EXPECT_EQ(a.CurrentAnimation(), a.aniMove);
    EXPECT_TRUE(a.isFlipChar);
    seconds(3);
    const float dx = a.transform().position().x - hero->transform().position().x;
    EXPECT_LT(dx, 3);
    EXPECT_GT(dx, 2);
    EXPECT_TRUE(a.isFlipChar);  // facing the hero, on its left
    EXPECT_EQ(a.CurrentAnimation(), a.aniNormal);
    EXPECT_EQ(a.MoveDir.x, 0);
}

// Next to an enemy the ally asks for combos of 1 .. maxComboAttack - 1 steps; with
// maxComboAttack 2, or 1, always a single step.
TEST_F(AutoplayTest, TheAllysComboLengthFollowsMaxComboAttack) {
    const struct { int maxCombo; int shortest, longest; } cases[] = {{5, 1, 4}, {2, 1, 1}, {1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxCombo);
        std::set<int> lengths;
        // Four allies in turn, each for 20 s of its 25.
        for (int round = 0; round < 4; ++round) {
            spawnAlly({4, 0});
            ally->maxComboAttack = c.maxCombo;
            for (Skill& s : hero->listSkillHero) s.usedTimeBoss2 = 1e9f;  // the skills are refused
            level->enemies = 1;
            Dummy& d = spawnDummy({5, 0}, 0);
            int previous = 0;
            for (int i = 0; i < 60 * 20; ++i) {
                d.object().transform().setLocalPosition({ally->transform().position().x + 1, 0});
                d.isDead = false;  // it takes every blow and stands
                d.currentHP = d.hp;
                frames(1);
                if (previous == 0 && ally->countAttack > 0) lengths.insert(ally->countAttack);
                previous = ally->countAttack;
            }
            world.destroy(ally->object());
            world.destroy(hero->object());
            world.destroy(d.object());
            frames(2);
        }
        ASSERT_FALSE(lengths.empty());
        EXPECT_EQ(*lengths.begin(), c.shortest);
        EXPECT_EQ(*lengths.rbegin(), c.longest);
    }
}

// An ally strikes at half the hero's strength and a copy at 35%: the share is applied
// once, in the statistics, not again in every blow.
TEST_F(AutoplayTest, TheStrengthShareIsAppliedOnce) {
    TestKit& a = spawnAlly({4, 0});
    TestKit& c = spawnCopy({-4, 0});
    const auto& steps = hero->dataHero.normalAttacks;
    ASSERT_FALSE(steps.empty());
    const float perMin = steps[0].attPerMin;
    for (TestKit* k : {&a, &c}) {
        k->critRate = -1;  // no critical roll
        k->initAttack(0);
    }
    const float main = hero->attackStartValue() * (1 + perMin / 100);
    EXPECT_FLOAT_EQ(a.attack, 0.5f * main);
    EXPECT_FLOAT_EQ(c.attack, 0.35f * main);
}

// The ally dies 25 s after Init, even at full hit points, and its blink ends it.
TEST_F(AutoplayTest, AnAllyIsGone25SecondsAfterItIsSummoned) {
    TestKit& a = spawnAlly({2, 0});
    LifeRef<Object> o(&a.object());
    seconds(24.8f);
    EXPECT_FALSE(ally->isDead);
    EXPECT_FLOAT_EQ(ally->currentHP, ally->hp);
    seconds(0.3f);
    EXPECT_TRUE(ally->isDead);
    seconds(1.5f);
    EXPECT_FALSE(o);
}

// A copy far from the hero walks to it; standing close it gives no walking request, so it
// stays idle rather than flickering between idle and run; after its cooldown it attacks.
TEST_F(AutoplayTest, AHostileCopyWalksToTheHeroStandsStillCloseAndAttacks) {
    TestKit& h = spawnHero();
    TestKit& c = spawnCopy({6, 0});
    c.timerAtk = now();
    const float x0 = c.transform().position().x;
    seconds(0.5f);
    EXPECT_LT(c.transform().position().x, x0 - 0.2f);
    EXPECT_TRUE(c.isFlipChar);
    EXPECT_EQ(c.CurrentAnimation(), c.aniMove);

    c.object().transform().setLocalPosition({h.transform().position().x + 0.6f, 0});
    c.timerAtk = now();
    bool ran = false;
    watchFrames(90, [&] {
        ran |= c.CurrentAnimation() == c.aniMove;
        EXPECT_EQ(c.MoveDir.x, 0);
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(c.CurrentAnimation(), c.aniNormal);

    bool attacked = false;
    watchFrames(60 * 3, [&] { attacked |= c.isAttacking || c.isSkill; });
    EXPECT_TRUE(attacked);
    Ref<TestKit> copy(&c);
    seconds(PlayerAI::kLifetime);
    EXPECT_FALSE(copy && !copy->isDead);
}

}  // namespace
}  // namespace fb::test
