// Kit 1's five skills with the real Player1 template: phases, cooldowns, damage,
// projectiles with their hits and recycling, and the effects they show.
#include "Kit1Fixture.h"

namespace fb::test {
namespace {

// Drives each of the five skills through UseSkill and follows it frame by frame to its end. Skill
// indices 0 to 4 are the blade wave, the vanishing step, the buff, the heal and the sword rain.
// Times are measured from a now() read right after the use, before a frame has passed, so expected
// moments can be given as offsets from the press. Projectiles are found among the world's roots by
// template and active state, since recycled ones stay in memory and are reused.
class Kit1SkillTest : public Kit1World {};

TEST_F(Kit1SkillTest, TheBladeWaveFliesAheadHitsAsASkillAndIsRecycledWithItsBurst) {
    Player1Probe& h = spawnPlayer1();
    Dummy& d = spawnDummy({4.5f, 0});
    h.UseSkill(0);
    ASSERT_TRUE(h.isSkill);
    ASSERT_TRUE(waitFor([&] { return live(player1WaveTemplate()) == 1; }, 0.5f));
    Object* wave = nullptr;
    for (Object* r : world.roots())
        if (r->poolTemplate() == &player1WaveTemplate() && r->activeSelf()) wave = r;
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->compareTag("AttackPlayer"));
    EXPECT_EQ(wave->layer(), 14);
    EXPECT_EQ(wave->getComponent<DamageControllerBase>()->characterController.get(), &h);
    // The shared hero projectile, with the hero as its shooter.
    ASSERT_NE(wave->getComponent<BulletPlayer>(), nullptr);
    EXPECT_EQ(wave->getComponent<BulletPlayer>()->characterController.get(), &h);
    // The wave leaves from launch point 0; only the height is compared, as the wave may already
    // have moved along x.
    EXPECT_NEAR(wave->transform().position().y, h.posCallEffectSkill[0]->transform().position().y, 0.05f);

    ASSERT_TRUE(waitFor([&] { return !d.taken.empty(); }, 1));
    EXPECT_TRUE(d.taken[0].isSkill);
    EXPECT_FLOAT_EQ(d.taken[0].damage, skillDamage(0));
    // The hit is recorded first; one more frame lets the wave's recycling and its burst show in
    // the pool's counts.
    frames(1);
    EXPECT_EQ(live(player1WaveTemplate()), 0u);       // a non-piercing wave goes on its first enemy
    EXPECT_EQ(live(player1HitBurstTemplate()), 1u);   // with a burst where it struck
    seconds(0.5f);
    EXPECT_EQ(live(player1HitBurstTemplate()), 0u);
    EXPECT_FALSE(h.isSkill);  // ended when skill1 completed
    EXPECT_FALSE(h.isAttacking);
}

TEST_F(Kit1SkillTest, AWaveThatMissesIsRecycledPastItsBoundAndFliesLeftWhenFlipped) {
    Player1Probe& h = spawnPlayer1();
    // The hero has to turn before the skill is used, since the wave takes its direction from him.
    h.FlipCharacter(true);
    h.UseSkill(0);
    ASSERT_TRUE(waitFor([&] { return live(player1WaveTemplate()) == 1; }, 0.5f));
    Object* wave = nullptr;
    for (Object* r : world.roots())
        if (r->poolTemplate() == &player1WaveTemplate() && r->activeSelf()) wave = r;
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->transform().flipped());
    const float x0 = wave->transform().position().x;
    seconds(0.3f);
    // Two steps of 0.15 s make about 4 units, so asking for more than 2 leaves room for where in a
    // step the wave was first seen.
    EXPECT_LT(wave->transform().position().x, x0 - 2);
    // 2-unit steps of 0.15 s: recycled after the step that ends beyond 8 units of the camera.
    ASSERT_TRUE(waitFor([&] { return live(player1WaveTemplate()) == 0; }, 1.5f));
    EXPECT_FALSE(wave->activeSelf());
}

TEST_F(Kit1SkillTest, CooldownsComeFromTheSkillTable) {
    Player1Probe& h = spawnPlayer1();
    struct Case {
        int skill;
        float cooldown;
    };
    for (Case c : {Case{0, 5}, Case{1, 8}, Case{2, 15}, Case{3, 20}, Case{4, 25}}) {
        ASSERT_FLOAT_EQ(h.listSkillHero[c.skill].timeCoolDown, c.cooldown) << c.skill;
        EXPECT_FALSE(h.listSkillHero[c.skill].isLoop) << c.skill;
    }
    h.UseSkill(0);
    const float used = now();
    ASSERT_TRUE(waitFor([&] { return !h.isSkill; }));
    h.UseSkill(0);
    EXPECT_FALSE(h.isSkill);  // cooling down
    // The wait is counted from the use and not from the skill's end: if the skill took 0.8 s, 4.25
    // s remain. The extra 0.05 s steps clear of the exact 5 s boundary.
    seconds(used + 5.05f - now());
    h.UseSkill(0);
    EXPECT_TRUE(h.isSkill);
}

TEST_F(Kit1SkillTest, TheVanishingStepHidesTheHeroCarriesHimEightUnitsAndSparesHim) {
    Player1Probe& h = spawnPlayer1();
    // Stands on the path from 0 to 8, so the hero has to pass an enemy while hidden.
    Dummy& d = spawnDummy({3, 0});
    const float x0 = h.transform().position().x;
    h.UseSkill(1);
    ASSERT_TRUE(hud->dark);
    ASSERT_TRUE(waitFor([&] { return h.isHidden(); }, 1));
    EXPECT_FALSE(h.ani()->enabled());
    EXPECT_TRUE(h.effectSkill2->activeSelf());
    const float hp = h.currentHP;
    strike(d);
    EXPECT_EQ(h.currentHP, hp);  // no damage while a skill runs
    seconds(1.0f);
    EXPECT_GT(h.transform().position().x, x0 + 3);
    ASSERT_TRUE(waitStarted("skill2_end", 1.2f));
    EXPECT_FALSE(h.isHidden());
    EXPECT_TRUE(h.ani()->enabled());
    EXPECT_FALSE(h.effectSkill2->activeSelf());
    EXPECT_FALSE(hud->dark);
    EXPECT_NEAR(h.transform().position().x, x0 + 8, 0.3f);
    // The closing cut still belongs to the skill: the hero is visible again, but isSkill clears
    // only when skill2_end is over.
    EXPECT_TRUE(h.isSkill);
    ASSERT_TRUE(waitFor([&] { return !h.isSkill; }, 1));
    EXPECT_TRUE(h.canFlipNow());
    EXPECT_TRUE(h.isCantMoveAttack);
}

TEST_F(Kit1SkillTest, FlippedTheVanishingStepGoesLeft) {
    Player1Probe& h = spawnPlayer1({2, 0});
    h.FlipCharacter(true);
    h.UseSkill(1);
    ASSERT_TRUE(waitStarted("skill2_end", 3));
    // Starting at 2 and going eight units left ends at -6.
    EXPECT_NEAR(h.transform().position().x, 2 - 8, 0.3f);
}

TEST_F(Kit1SkillTest, TheBuffAddsHalfTheAttackToNormalHitsOnlyForEightSeconds) {
    Player1Probe& h = spawnPlayer1();
    h.UseSkill(2);
    const float start = now();
    EXPECT_FLOAT_EQ(h.bonusAttack, 0.5f * h.attackStartNow());
    EXPECT_TRUE(h.effectSkill3->activeSelf());
    EXPECT_TRUE(hud->buff);
    // The buff outlasts its own skill. The skill has to end first, because GetDamageAttack returns
    // a different value while isSkill is set.
    ASSERT_TRUE(waitFor([&] { return !h.isSkill; }, 1.5f));

    h.isCrit = false;
    // Fixed values make the sum predictable: with an attackStart of 40 the normal hit is 100 + 20
    // = 120, while the skill branch returns attackMagic, 300, unchanged.
    h.attack = 100;
    const DamageAttack normal = h.GetDamageAttack(0);
    EXPECT_FLOAT_EQ(normal.damage, 100 + 0.5f * h.attackStartValue());
    // Set by hand to reach the skill branch with no skill running, and cleared again before time
    // moves on.
    h.isSkill = true;
    h.attackMagic = 300;
    EXPECT_FLOAT_EQ(h.GetDamageAttack(0).damage, 300);  // skills gain nothing
    h.isSkill = false;

    // The checks at 7.9 s and 8.1 s enclose the buff's end at 8 s.
    seconds(start + 7.9f - now());
    EXPECT_GT(h.bonusAttack, 0);
    seconds(0.2f);
    EXPECT_EQ(h.bonusAttack, 0);
    EXPECT_FALSE(h.effectSkill3->activeSelf());
    EXPECT_FALSE(hud->buff);
}

TEST_F(Kit1SkillTest, TheHealRestoresTheShareOfTheSkillAtIndexTwo) {
    struct Case {
        int storedLevel;
        float percent;
    };
    for (Case c : {Case{0, 20}, Case{2, 26}}) {
        // Stored before the spawn, so the level is in place when the hero's data is loaded and the
        // heal is worked out.
        Preferences::global().setInt("SkillPlayer12", c.storedLevel);
        Player1Probe& h = spawnPlayer1();
        h.currentHP = 0.5f * h.hp;
        h.UseSkill(3);
        // The healed amount drops its fraction: 333 hp at 20 percent is 66.6, so 66 is added.
        // Starting at half health keeps even 26 percent below the maximum.
        EXPECT_FLOAT_EQ(h.currentHP, 0.5f * h.hp + std::trunc(h.hp * c.percent / 100.0f)) << c.storedLevel;
        EXPECT_TRUE(h.hpItem->isPlaying());
        ASSERT_TRUE(waitFor([&] { return !h.isSkill; }, 1.5f));
        world.pool().recycle(h.object());
    }
}

TEST_F(Kit1SkillTest, TheHealNeverPassesFullHealth) {
    Player1Probe& h = spawnPlayer1();
    // One point is missing and the heal's share is larger, so the result equals hp only if the sum
    // is capped.
    h.currentHP = h.hp - 1;
    h.UseSkill(3);
    EXPECT_EQ(h.currentHP, h.hp);
}

TEST_F(Kit1SkillTest, TheSwordRainDropsOneSwordPerLaunchPointAndClosesAfterItsPause) {
    Player1Probe& h = spawnPlayer1();
    Dummy& d = spawnDummy({2.8f, 0});
    // Four points but three swords below: point 0 is the one the blade wave leaves from.
    ASSERT_EQ(h.posCallEffectSkill.size(), 4u);
    h.UseSkill(4);
    const float start = now();
    std::vector<float> spawnTimes;
    std::vector<Object*> flying;  // swords active in the last frame (the pool reuses them)
    bool zoomedIn = false;
    // Covers the launches at about 0.5, 0.7 and 0.9 s and the end of the last flight, yet stops
    // before the closing cut.
    while (now() - start < 1.3f) {
        frames(1);
        std::vector<Object*> active;
        for (Object* r : world.roots())
            if (r->poolTemplate() == &player1SwordTemplate() && r->activeSelf()) active.push_back(r);
        for (Object* r : active)
            if (std::find(flying.begin(), flying.end(), r) == flying.end()) {
                spawnTimes.push_back(now() - start);
                EXPECT_FLOAT_EQ(r->transform().localAngle(), -60);
                EXPECT_FALSE(r->transform().flipped());
                EXPECT_EQ(r->getComponent<DamageControllerBase>()->characterController.get(), &h);
                ASSERT_NE(r->getComponent<BulletPlayer>(), nullptr);
                // The sprite fades from opaque over a second.
                EXPECT_GT(r->child(0)->getComponent<ProjectileSprite>()->color.a, 0.9f);
            }
        // Replaced only after the comparison above; a sword that is recycled drops out here, so
        // its next launch counts as a new one.
        flying = active;
        // The view narrows from 43 to about 40, so this holds only once the zoom is almost
        // complete.
        if (camera->fieldOfView() < 40.05f) zoomedIn = true;
    }
    ASSERT_EQ(spawnTimes.size(), 3u);
    // The start event at 0.3 s, then 0.2 s before the first and between the others.
    EXPECT_NEAR(spawnTimes[0], 0.5f, 0.04f);
    EXPECT_NEAR(spawnTimes[1] - spawnTimes[0], 0.2f, 0.04f);
    EXPECT_NEAR(spawnTimes[2] - spawnTimes[1], 0.2f, 0.04f);
    EXPECT_TRUE(zoomedIn);
    EXPECT_FALSE(hud->dark);  // hidden when the barrage ended
    EXPECT_GE(hud->darkShown, 1);
    EXPECT_FALSE(d.taken.empty());
    for (const DamageAttack& a : d.taken) {
        EXPECT_TRUE(a.isSkill);
        EXPECT_FLOAT_EQ(a.damage, skillDamage(4));
    }
    EXPECT_EQ(live(player1SwordTemplate()), 0u);  // each went at its enemy, the ground or its flight's end

    // skill5 completes at 0.8 s; the closing cut follows timeSkill5 later.
    EXPECT_NE(h.CurrentAnimation(), "skill5_end");
    ASSERT_TRUE(waitStarted("skill5_end", 2));
    // The pause runs from skill5's completion and not from the last sword: a timeSkill5 of 1.5
    // would put the cut at 2.3 s after the use.
    EXPECT_NEAR(now() - start, 0.8f + h.timeSkill5, 0.05f);
    EXPECT_NEAR(camera->fieldOfView(), 43, 0.01f);
    EXPECT_TRUE(h.isSkill);
    ASSERT_TRUE(waitFor([&] { return !h.isSkill; }, 1));
    EXPECT_EQ(h.sortingLayer(), "Player");
}

TEST_F(Kit1SkillTest, ASpawnedBulletAtAngleZeroFliesStraightAndFades) {
    Player1Probe& h = spawnPlayer1();
    Object* o = h.SpawnBullet(player1SwordTemplate(), {0, 3}, 0, 8);
    ASSERT_NE(o, nullptr);
    auto* sprite = o->child(0)->getComponent<ProjectileSprite>();
    seconds(0.5f);
    // Opacity falls evenly from 1 to 0 over one second, so half a second leaves 0.5.
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    EXPECT_GT(o->transform().position().x, 1);
    // The height stays at 3, so the flight follows the angle alone and does not sink.
    EXPECT_NEAR(o->transform().position().y, 3, 1e-4f);
    seconds(0.6f);
    // At 1.1 s the fade is over; the exact comparison also requires the opacity to stop at 0 and
    // not go below it.
    EXPECT_EQ(sprite->color.a, 0);
}

}  // namespace
}  // namespace fb::test
