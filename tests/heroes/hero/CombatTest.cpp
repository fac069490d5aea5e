// The hero's fighting and vitality: combo steps and their damage, criticals, skills and
// cooldowns, protection, received hits, death, revive and experience.
#include "heroes/HeroFixture.h"

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/save/MyUtils.h"

namespace fb::test {
namespace {

class CombatTest : public HeroWorld {
protected:
    // Counts starts, not completions, from the list the kit fills in State_Start; an animation
    // restarted halfway counts twice.
    int started(const TestKit& h, const std::string& name) const {
        return static_cast<int>(std::count(h.started.begin(), h.started.end(), name));
    }
    // Waits until the hero stands idle again (at most `limit` seconds).
    void untilIdle(TestKit& h, float limit = 3) {
        // Both conditions must clear, and the wait ends silently at the limit, 180 frames by
        // default, so callers check the outcome themselves.
        for (int i = 0; i < limit * 60 && (h.isAttacking || h.CurrentAnimation() != "idle"); ++i) frames(1);
    }
    // Built by hand and passed straight to TakeDamage, it needs no enemy or hitbox. canHurt is set
    // because the hero ignores a record without it.
    DamageAttack hit(float damage, bool skill = false) {
        DamageAttack d;
        d.damage = damage;
        d.canHurt = true;
        d.isSkill = skill;
        return d;
    }
};

TEST_F(CombatTest, ANormalWeaponStopsAfterThreeSteps) {
    TestKit& h = spawnHero();
    ASSERT_EQ(h.typeItemDetail, TypeItemDetail::Normal);
    // The presses come two frames apart, early in attack1. The kit reads the counter at each call
    // event, so presses stored now decide how far the chain runs.
    for (int i = 0; i < 4; ++i) {
        h.NormalAttack();
        frames(2);
    }
    EXPECT_EQ(h.countAttack, 3);
    EXPECT_TRUE(h.isAttacking);
    EXPECT_FALSE(h.isCantMoveAttack);  // the fourth press roots the hero all the same
    untilIdle(h);
    EXPECT_EQ(started(h, "attack1") + started(h, "attack2") + started(h, "attack3"), 3);
    // The kit starts attack4 only if the counter is above 3 at attack3's call, and it was held at
    // 3.
    EXPECT_EQ(started(h, "attack4"), 0);
    EXPECT_EQ(h.countAttack, 0);
    EXPECT_TRUE(h.isCantMoveAttack);
    EXPECT_FALSE(h.delayReset);
}

TEST_F(CombatTest, APressAfterTheCallEventNoLongerExtendsTheChain) {
    TestKit& h = spawnHero();
    h.NormalAttack();
    // The second press comes well before attack1's call event, which then finds a count of 2 and
    // chains attack2.
    frames(3);
    h.NormalAttack();
    for (int i = 0; i < 60 && h.CurrentAnimation() != "attack2"; ++i) frames(1);
    ASSERT_EQ(h.CurrentAnimation(), "attack2");
    seconds(0.27f);  // past attack2's call (0.23 s)
    h.NormalAttack();
    // The press is still counted, but the call that would have read the 3 has passed, so attack3
    // does not start and the combo ends after two steps.
    EXPECT_EQ(h.countAttack, 3);
    untilIdle(h);
    EXPECT_EQ(started(h, "attack3"), 0);
    EXPECT_EQ(h.countAttack, 0);
}

TEST_F(CombatTest, ALegendaryComboLandsFiveStepsWithTheirOwnValues) {
    Preferences::global().setInt("IntroStart", 0);  // tutorial: legendary combo rules
    TestKit& h = spawnHero();
    Dummy& d = spawnDummy({1.3f, 0});
    // Held: a step every 0.1 s; each animation's call event chains the next. (A release
    // this long after the previous one would clear the count.)
    hold("Attack", true);
    // At a step every 0.1 s this asks for about twelve steps, more than enough to fill a combo of
    // five.
    seconds(1.2f);
    hold("Attack", false);
    untilIdle(h);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(started(h, "attack" + std::to_string(i)), 1) << i;
    EXPECT_TRUE(h.delayReset);  // the fifth step asks the next release to reset
    ASSERT_GE(d.taken.size(), 5u);
    const float a = h.attackStartValue();
    for (size_t k = 0; k < d.taken.size(); ++k) {
        const DamageAttack& r = d.taken[k];
        bool matches = false;
        // A record may match any step, with or without the critical. With a start value of 100, a
        // step of 20 and critHit 50, it must be 120 or 180; a share applied twice would match
        // neither.
        for (const DataNormalAttack& step : h.dataHero.normalAttacks) {
            const float base = a + step.attPerMin * a / 100;
            matches |= std::abs(r.damage - base) < 0.01f || std::abs(r.damage - base * (1 + h.critHit / 100)) < 0.01f;
        }
        EXPECT_TRUE(matches) << k << ": " << r.damage;
        EXPECT_TRUE(r.canHurt);
        EXPECT_EQ(r.characterController.get(), &h);
    }
    EXPECT_TRUE(d.taken.back().isFall);  // the fifth step knocks down
}

TEST_F(CombatTest, CriticalRollIsCritRateAtLeastADrawOf0To99) {
    TestKit& h = spawnHero();
    struct Case { float rate; int lo, hi; };
    // A draw of 0 to 99 passes when it is at most the rate. Rate 0 still passes on a 0, about 20
    // times in 2000; rate 100 passes each time; rate 50 passes on 51 values, about 1020 times.
    for (Case c : {Case{0, 1, 30}, Case{100, 2000, 2000}, Case{50, 900, 1100}}) {
        h.critRate = c.rate;
        h.critHit = 50;
        int crits = 0;
        for (int i = 0; i < 2000; ++i) {
            h.initAttack(0);
            crits += h.isCrit;
            if (h.isCrit) {
                // critHit is a percentage added on top: 50 turns a start value of 40 into 60.
                EXPECT_FLOAT_EQ(h.attack, h.attackStartValue() * 1.5f);
            }
        }
        EXPECT_GE(crits, c.lo) << c.rate;
        EXPECT_LE(crits, c.hi) << c.rate;
    }
}

TEST_F(CombatTest, BothCooldownCutsMakeATenSecondSkillReadyAfter7_5) {
    Preferences::global().setInt("Skill0use", 2);
    TestKit& h = spawnHero();
    h.usingEffect[1] = true;
    h.listSkillHero[0].timeCoolDown = 10;
    h.listSkillHero[0].usedTime = -10;  // ready, as loading leaves every skill
    h.UseSkill(0);
    ASSERT_TRUE(h.isSkill);
    // The button gets the shortened time too, so what the panel shows agrees with when the skill
    // is accepted: 10 s less a quarter.
    EXPECT_FLOAT_EQ(panel->btnSkills[0]->timeCoolDown, 7.5f);
    seconds(7.3f);
    // The first use must be over, or the refusal below could come from a skill still running
    // instead of the cooldown.
    ASSERT_FALSE(h.isSkill);
    h.UseSkill(0);
    EXPECT_FALSE(h.isSkill);
    // 7.3 + 0.3 makes 7.6 s since the first use, just past the 7.5.
    seconds(0.3f);
    h.UseSkill(0);
    EXPECT_TRUE(h.isSkill);
}

TEST_F(CombatTest, SkillDamageFollowsTheStoredSkillLevelAndPowerBooster) {
    Preferences::global().setInt("Skill5use", 2);
    Preferences::global().setInt("SkillPlayer10", 0);
    TestKit& h = spawnHero();
    h.UseSkill(0);
    const Skill& s = h.listSkillHero[0];
    // The stored level 0 picks the first row of dataLevel and the booster adds a fifth: a start
    // value of 100 with attackPer 150 gives 100 * 150 / 100 * 1.2 = 180.
    EXPECT_FLOAT_EQ(h.attackMagic, h.attackStartValue() * s.dataLevel[0].attackPer[0] / 100 * 1.2f);
    EXPECT_EQ(h.GetDamageAttack(0).damage, h.attackMagic);
    EXPECT_EQ(h.CurrentAnimation(), "skill1");
    EXPECT_TRUE(s.isPush == h.isDamagePush);
}

TEST_F(CombatTest, UsingASkillTheHeroIsNeitherHurtNorStunned) {
    TestKit& h = spawnHero();
    Dummy& d = spawnDummy({1, 0}, 100);
    d.isShock = true;
    d.timeShock = 1;
    // The skill has to be running before the strike. The dummy's hitbox is 3 wide around x = 1, so
    // it covers the hero at the origin and the blow does arrive.
    h.UseSkill(0);
    const float before = h.currentHP;
    strike(d);
    EXPECT_EQ(h.currentHP, before);
    EXPECT_FALSE(h.isShocked);
}

TEST_F(CombatTest, WeaponEffectsCutNormalHitsNotSkillHits) {
    TestKit& h = spawnHero();
    h.usingEffect[3] = h.usingEffect[4] = true;
    float hp = h.currentHP;
    h.TakeDamage(hit(100));
    // The two cuts of 15% multiply instead of adding up: 100 becomes 85, then 72.25, not 70.
    EXPECT_NEAR(hp - h.currentHP, 100 * 0.85f * 0.85f, 1e-3f);
    hp = h.currentHP;
    h.TakeDamage(hit(100, true));
    EXPECT_FLOAT_EQ(hp - h.currentHP, 100);
    EXPECT_FLOAT_EQ(level->numbers.back(), 100);
    DamageAttack harmless = hit(100);
    harmless.canHurt = false;
    hp = h.currentHP;
    h.TakeDamage(harmless);
    EXPECT_EQ(h.currentHP, hp);
    EXPECT_EQ(level->blood, 1);  // only the normal hit
}

TEST_F(CombatTest, DamageNumbersNeverShowMoreThanTheHitPointsLeft) {
    TestKit& h = spawnHero();
    h.currentHP = 30;
    level->rewardLoaded = true;
    h.TakeDamage(hit(500));
    // The number shown is what the hero really lost, 30, not the 500 of the hit.
    EXPECT_FLOAT_EQ(level->numbers.back(), 30);
    EXPECT_TRUE(h.isDead);
    EXPECT_EQ(h.currentHP, 0);
}

// A combo cut short by a take-off, a death and revive, or a stun ends there: the next
// press on the ground starts a new combo instead of only moving the counter.
enum class ComboCut { takeOff, revive, stun };

// Each cut runs as a test of its own in a fresh world, with the helpers of CombatTest.
class ComboCutTest : public CombatTest, public ::testing::WithParamInterface<ComboCut> {};

TEST_P(ComboCutTest, TheNextPressStartsANewCombo) {
    TestKit& h = spawnHero();
    Dummy& d = spawnDummy({1, 0}, 1e6f);
    h.NormalAttack();
    frames(3);
    h.NormalAttack();
    frames(2);
    ASSERT_GT(h.countAttack, 0);
    switch (GetParam()) {
        case ComboCut::takeOff:
            // Lifting the hero by 1.5 takes it off the ground without a jump button, so the cut
            // comes from being airborne and not from the input.
            h.transform().setPosition(h.transform().position() + Vec2{0, 1.5f});
            frames(2);
            ASSERT_TRUE(h.isJumping());
            for (int i = 0; i < 180 && h.isJumping(); ++i) frames(1);
            break;
        case ComboCut::revive:
            strike(d);
            ASSERT_TRUE(h.isDead);
            h.MoreLive(0.5f);
            break;
        case ComboCut::stun: {
            DamageAttack s = hit(1);
            s.isShock = true;
            s.timeShock = 0.5f;
            h.TakeDamage(s);
            ASSERT_TRUE(h.isShocked);
            seconds(0.6f);
            break;
        }
    }
    // Half a second more for every cut, so that the hero is back on the ground and able to act
    // before the press.
    frames(30);
    ASSERT_FALSE(h.isJumping());
    h.NormalAttack();
    frames(2);
    // A counter left over from the cut combo would only go up by one here, and attack1 would not
    // start.
    EXPECT_EQ(h.CurrentAnimation(), "attack1");
    EXPECT_EQ(h.countAttack, 1);
}

// The names are looked up by enum value, so they must keep the order of ComboCut; a new cut needs
// an entry here and in the Values list below.
std::string CutName(const ::testing::TestParamInfo<ComboCut>& info) {
    static const char* const names[] = {"takeOff", "revive", "stun"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cuts, ComboCutTest, ::testing::Values(ComboCut::takeOff, ComboCut::revive, ComboCut::stun),
                         CutName);

TEST_F(CombatTest, DeathOffersTheReviveOnceThenTheGameOver) {
    TestKit& h = spawnHero();
    Dummy& d = spawnDummy({1, 0}, 1e6f);
    level->rewardLoaded = true;
    strike(d);
    ASSERT_TRUE(h.isDead);
    EXPECT_EQ(state(), GameState::gameover);
    EXPECT_EQ(h.CurrentAnimation(), "die");
    // The killer is known because the dummy puts itself in its damage record.
    EXPECT_EQ(h.enemyKill.get(), &d);
    EXPECT_EQ(level->slowmo, 1);
    EXPECT_EQ(level->hpBar, 0);
    seconds(3.1f);
    EXPECT_EQ(level->revives, 1);
    EXPECT_EQ(level->gameOvers, 0);

    // The offer is taken: half the hit points, three protected seconds.
    level->isRevied = true;
    // The level here only counts the offer, so the test accepts it by hand: isRevied marks it as
    // used and MoreLive brings the hero back.
    h.MoreLive(0.5f);
    EXPECT_FALSE(h.isDead);
    EXPECT_EQ(state(), GameState::playing);
    EXPECT_FLOAT_EQ(h.currentHP, std::trunc(h.hp * 0.5f));
    // A small blow, so that a lapse in protection would show as 10 lost hit points and not as
    // another death.
    d.attack = 10;
    strike(d);
    EXPECT_FLOAT_EQ(h.currentHP, std::trunc(h.hp * 0.5f));
    seconds(3.0f);
    EXPECT_FALSE(h.isProtect);
    d.attack = 1e6f;
    strike(d);
    ASSERT_TRUE(h.isDead);
    seconds(3.1f);
    EXPECT_EQ(level->revives, 1);  // used already
    EXPECT_EQ(level->gameOvers, 1);
}

TEST_F(CombatTest, AKillingHitAfterTheGameEndedStartsNoDeathSequence) {
    TestKit& h = spawnHero();
    // The state is set before the hit: the hero still dies in its own figures, but the sequence
    // that would overwrite the win must not begin.
    GameManager::Ins()->gameState = GameState::win;
    h.TakeDamage(hit(1e7f));
    EXPECT_TRUE(h.isDead);
    EXPECT_EQ(state(), GameState::win);
    EXPECT_NE(h.CurrentAnimation(), "die");
    seconds(3.5f);
    EXPECT_EQ(level->slowmo + level->revives + level->gameOvers, 0);
}

TEST_F(CombatTest, TheTutorialHealsBelowHalfAndDeathReturnsToTheMenu) {
    Preferences::global().setInt("IntroStart", 0);
    TestKit& h = spawnHero();
    h.TakeDamage(hit(h.hp * 0.6f));
    // With 100 hit points the hit leaves 40, below half, and the heal adds the truncated half: 90.
    EXPECT_FLOAT_EQ(h.currentHP, h.hp * 0.4f + std::trunc(h.hp * 0.5f));
    // With a reward ready an ordinary death would offer the revive, so its absence below is due to
    // the tutorial alone.
    level->rewardLoaded = true;
    bool menuLoaded = false;
    world.registerScene(kSceneMenu, [&](World&) { menuLoaded = true; });
    h.TakeDamage(hit(1e7f));
    // The level goes with the scene it is in: count its revive offers while it is there.
    int revives = 0;
    watchFrames(framesIn(3.4f), [&] {
        // The reference turns null when the menu scene replaces the level, so it is tested on each
        // frame before it is read.
        if (level) revives = level->revives;
    });
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(Preferences::global().getInt("IntroStart"), 1);
    EXPECT_TRUE(menuLoaded);
    EXPECT_FALSE(level);  // the menu scene replaced the level
}

TEST_F(CombatTest, TheTutorialNeverSavesItsStandInLevel) {
    Preferences::global().setInt("IntroStart", 0);
    TestKit& h = spawnHero();
    ASSERT_EQ(h.level, 39);
    h.exp = 12;
    h.SaveData();
    HeroInfo2 saved;
    ASSERT_TRUE(MyUtils::LoadGameData("DataPlayer1.json", saved, kSentinelPassword));
    EXPECT_EQ(saved.currentLevel, 1);
    // The experience does reach the file, which shows that the save took place and only the level
    // 39 was kept out.
    EXPECT_EQ(saved.exp, 12);
}

TEST_F(CombatTest, ExperienceCrossingTwoThresholdsRaisesTwoLevels) {
    TestKit& h = spawnHero();
    int quests = 0;
    EventDispatcher::Instance().RegisterListener(EventID::Quest, [&](const std::any& v) {
        if (std::any_cast<TypeQuest>(v) == TypeQuest::morePower1) ++quests;
    });
    EventDispatcher::Instance().PostEvent(EventID::LevelUp, 300.0f);  // an enemy died
    // The 300 arrive as 330, a tenth more, and wait in the total until SaveExp turns them into
    // levels.
    EXPECT_FLOAT_EQ(h.totalExpValue(), 330);
    h.SaveExp();
    const auto& curve = data->listNextExp;
    EXPECT_EQ(h.level, 3);
    // Each level takes its own threshold and the rest is kept: with thresholds of 100 and 150, 330
    // would leave 80.
    EXPECT_FLOAT_EQ(h.exp, 330 - curve[0] - curve[1]);
    EXPECT_FLOAT_EQ(h.nextExp, data->GetNextExp(3));
    EXPECT_EQ(quests, 2);
    EXPECT_EQ(level->expShown.size(), 2u);
    HeroInfo2 saved;
    ASSERT_TRUE(MyUtils::LoadGameData("DataPlayer1.json", saved, kSentinelPassword));
    EXPECT_EQ(saved.currentLevel, 3);
    EXPECT_FLOAT_EQ(saved.exp, h.exp);
}

TEST_F(CombatTest, HealingNeverPassesMaximumAndLifeStealNeedsItsFlag) {
    TestKit& h = spawnHero();
    h.currentHP = h.hp - 10;
    // Only 10 hit points are missing, so a heal of 35% is cut off at the maximum.
    h.AddtoHPPer(0.35f);
    EXPECT_EQ(h.currentHP, h.hp);
    h.RemovetoHPPer(2.0f);  // no floor, no death
    EXPECT_LT(h.currentHP, 0);
    EXPECT_FALSE(h.isDead);
    h.currentHP = 10;
    h.canAddBlood = false;
    h.AddBlood(50);
    EXPECT_EQ(h.currentHP, 10);
    h.canAddBlood = true;
    h.AddBlood(50);
    // AddBlood takes hit points, not a share: 10 + 50.
    EXPECT_EQ(h.currentHP, 60);
}

TEST_F(CombatTest, OnlyTheMainHeroReArmsTheReviveOfferAndARespawnStartsClean) {
    TestKit& h = spawnHero();
    level->isRevied = true;
    Template allyTemplate{"Ally", [](Object& o) {
                              auto& kit = o.addComponent<TestKit>();
                              kit.isAI = true;
                              buildHero(o, kit, HeroRig{"skeletons/player1"});
                          }};
    TestKit& ally = *world.pool().spawn(allyTemplate, {3, 0}).getComponent<TestKit>();
    // The offer stays used: an ally's spawn must not hand the player a second revive. Only the
    // main hero's ReSpawn below clears the flag.
    EXPECT_TRUE(level->isRevied);
    EXPECT_FLOAT_EQ(ally.hp, 0.5f * h.hp);
    EXPECT_EQ(PlayerControl::Main(), &h);
    // A respawn in the middle of a stun leaves nothing frozen or hidden.
    DamageAttack shock;
    shock.canHurt = shock.isShock = true;
    shock.timeShock = 5;
    h.TakeDamage(shock);
    ASSERT_TRUE(h.isShocked);
    // The stun has nearly all of its 5 s left, so whatever it froze or hid must be restored by the
    // respawn itself, not by the stun running out.
    h.ReSpawn();
    EXPECT_FALSE(level->isRevied);
    EXPECT_FALSE(h.isShocked);
    EXPECT_EQ(h.ani()->state()->timeScale, 1);
    EXPECT_TRUE(h.triggerAtt[0]->activeSelf());
    EXPECT_EQ(h.currentHP, h.hp);
}

}  // namespace
}  // namespace fb::test
