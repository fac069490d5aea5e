// Kit 3 with the real Player3 template: the air attack's stream of arrows (capped at 15,
// cycling the gun points), the rapid fire's cadence and drift and its end (or a grab),
// the barrage's sixty falling arrows, the fan's arrows that miss, the buff's share, and
// the combo's arrows.
#include "Kit3Fixture.h"

namespace fb::test {
namespace {

class Kit3SkillTest : public Kit3World {};

TEST_F(Kit3SkillTest, AnAirAttackFiresOneArrowPerStepUpToFifteenCyclingTheGunPoints) {
    struct Case {
        const char* name;
        Vec2 at;       // where the hero starts
        float step;    // seconds between arrows
        int minShots, maxShots;
    } cases[] = {
        {"a jump from the ground, an arrow every 0.25 s", {0, 0}, 0.25f, 2, 8},
        {"a long fall", {0, 30}, 0.08f, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = spawnPlayer3({-4, 0});
        h->timeStepBulletJumping = c.step;
        h->transform().setPosition(c.at);
        frames(2);
        if (c.at.y == 0) {
            tap("Jump");
            frames(4);
        } else {
            ASSERT_TRUE(waitFor([&] { return h->isJumping(); }, 1));
        }
        Counter arrows{shots[0]};
        h->NormalAttack();
        ASSERT_TRUE(h->isAttacking);
        for (int i = 0; i < 6 * 60 && !(h->grounded() && !h->isJumpDownAtk() && !h->isAttacking); ++i) {
            frames(1);
            watch(arrows);
        }
        EXPECT_GE(h->jumpShots(), c.minShots);
        EXPECT_LE(h->jumpShots(), c.maxShots);
        EXPECT_EQ(static_cast<int>(arrows.count()), h->jumpShots());
        seconds(3);  // every arrow leaves
        EXPECT_TRUE(activeOf(*shots[0]).empty());
        world.destroy(h->object());
        frames(1);
    }
}

TEST_F(Kit3SkillTest, RapidFireShootsEveryTenthOfASecondAndDriftsUntilItsLoopEnds) {
    auto h = spawnPlayer3({-10, 0});
    const float loop = h->listSkillHero[slotOf(3)].time;
    ASSERT_GT(loop, 0);
    const float x0 = h->transform().position().x;
    Counter rapid{shots[3]};
    useSkillType(3);
    ASSERT_TRUE(h->isRapidFire());
    for (int i = 0; i < 6 * 60 && h->isSkill; ++i) {
        frames(1);
        watch(rapid);
    }
    EXPECT_FALSE(h->isSkill);
    EXPECT_FALSE(h->isRapidFire());
    const int expected = static_cast<int>(loop / h->timeStepSkill4);
    EXPECT_GE(static_cast<int>(rapid.count()), expected - 2);
    EXPECT_LE(static_cast<int>(rapid.count()), expected + 5);
    EXPECT_GT(h->transform().position().x, x0 + 0.8f * loop * h->disXSkill4 / h->timeSkill4);
    EXPECT_EQ(h->count("skill4_end"), 1);
    // Nothing runs after it: no shot, no drift.
    const size_t after = rapid.count();
    const float x1 = h->transform().position().x;
    seconds(1);
    watch(rapid);
    EXPECT_EQ(rapid.count(), after);
    EXPECT_NEAR(h->transform().position().x, x1, 0.05f);
}

TEST_F(Kit3SkillTest, AGrabStopsTheRapidFireAndItsDriftAndTheKitTakesTheNextUse) {
    auto h = spawnPlayer3({-10, 0});
    Counter rapid{shots[3]};
    useSkillType(3);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        watch(rapid);
    }
    ASSERT_GE(rapid.count(), 3u);
    h->Catch(0.5f);
    EXPECT_FALSE(h->isRapidFire());
    EXPECT_FALSE(h->isSkill);
    const size_t atGrab = rapid.count();
    const float x = h->transform().position().x;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        watch(rapid);
    }
    EXPECT_LE(rapid.count(), atGrab + 1);  // at most the shot of the grab's own frame
    EXPECT_NEAR(h->transform().position().x, x, 0.1f);
    h->listSkillHero[slotOf(3)].usedTime = -100;
    useSkillType(3);
    EXPECT_TRUE(h->isSkill);
    EXPECT_TRUE(h->isRapidFire());
}

TEST_F(Kit3SkillTest, TheBarrageBurstsAheadThenRainsSixtyArrows) {
    auto h = spawnPlayer3();
    Counter rain{shots[8]}, burst{shots[5]};
    useSkillType(4);
    ASSERT_TRUE(h->isSkill);
    for (int i = 0; i < 6 * 60; ++i) {
        frames(1);
        watch(rain);
        watch(burst);
    }
    EXPECT_EQ(rain.count(), 60u);
    EXPECT_EQ(burst.count(), 7u);
    EXPECT_FALSE(h->isSkill);
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark2));
    EXPECT_GE(hud->shownTimes(SkillHud::Piece::dark2), 1);
    EXPECT_TRUE(activeOf(*shots[8]).empty());
}

TEST_F(Kit3SkillTest, TheFansArrowsThatMissGoAway) {
    auto h = spawnPlayer3();
    auto activeRoots = [&] {
        size_t n = 0;
        for (Object* r : world.roots()) n += r->activeSelf();
        return n;
    };
    const size_t before = activeRoots();
    useSkillType(0);
    ASSERT_TRUE(waitFor([&] { return activeRoots() > before + 3; }, 1));  // the detached arrows
    EXPECT_TRUE(hud->shown(SkillHud::Piece::dark2));
    seconds(2);
    EXPECT_FALSE(h->isSkill);
    EXPECT_EQ(activeRoots(), before);  // nothing left flying or hanging
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark2));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);
}

TEST_F(Kit3SkillTest, TheBuffHoldsItsOwnShareForEightSeconds) {
    auto h = spawnPlayer3();
    useSkillType(2);
    EXPECT_FLOAT_EQ(h->bonusShare(HeroShare::skill), 0.5f * h->attackStartNow());
    EXPECT_TRUE(hud->shown(SkillHud::Piece::buff));
    EXPECT_TRUE(h->effectSkill3->activeSelf());
    seconds(h->timeSkill3 + 0.2f);
    EXPECT_EQ(h->bonusAttack, 0.0f);
    EXPECT_FALSE(hud->shown(SkillHud::Piece::buff));
    EXPECT_FALSE(h->effectSkill3->activeSelf());
}

TEST_F(Kit3SkillTest, EveryComboStepLoosesItsArrow) {
    auto h = spawnPlayer3();
    h->typeItemDetail = TypeItemDetail::Legendary;
    Ref<Dummy> foe(&spawnDummy({3, 0}, 0));
    std::vector<Counter> steps{{shots[0]}, {shots[9]}, {shots[10]}, {shots[7]}, {shots[11]}};
    hold("Attack", true);
    for (int i = 0; i < 4 * 60; ++i) {
        if (i == 90) hold("Attack", false);
        frames(1);
        for (Counter& c : steps) watch(c);
        if (i > 90 && !h->isAttacking) break;
    }
    for (size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(steps[k].count(), 1u) << k;
    EXPECT_GE(foe->taken.size(), 4u);
}

}  // namespace
}  // namespace fb::test
