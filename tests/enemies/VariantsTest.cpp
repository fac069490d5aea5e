// The enemy kinds beyond the orc and the caster, each from its real template: a world run
// per kind (approach, its own attack on the hero, hits, death, drop, back to the pool and
// out again), the seeded chances of their choices, and the faults they once had.
#include "EnemyFixture.h"

#include "enemies/variants/Enemy3.h"
#include "enemies/variants/Enemy4.h"
#include "enemies/variants/Enemy5.h"
#include "enemies/variants/Enemy6.h"
#include "enemies/variants/Enemy7.h"
#include "enemies/variants/Enemy8.h"
#include "enemies/variants/Enemy9.h"
#include "enemies/variants/Enemy10.h"
#include "enemies/variants/Enemy11.h"
#include "enemies/variants/Enemy12.h"

namespace fb::test {
namespace {

using VariantsTest = EnemyWorld;

// ---------------------------------------------------------------- a life per kind

struct KindCase {
    EnemyType type;
    const char* strike;  // an animation only this kind's own attack plays
    void (*prepare)(EnemyControl&);
    float from = 8;      // where it spawns (the hero stands at 0)
    float near = 3;      // how close it comes
};

void noPreparation(EnemyControl&) {}
// The shellback's first approach never charges; this one has rolled the dice already.
void chargeOnTheWayIn(EnemyControl& e) {
    auto& e4 = static_cast<Enemy4&>(e);
    e4.randValue = 1;
    e4.timerSkill = -100;
}

// The duelist's buckler would turn aside the blows this life is counted by.
void neverBlock(EnemyControl& e) { static_cast<Enemy5&>(e).blockAbove = 1; }

// The corsair slips away from blows by chance; this one fires after its next slash.
void neverDodgeShootNext(EnemyControl& e) {
    auto& e7 = static_cast<Enemy7&>(e);
    e7.dodgeAtOrBelow = -1;
    e7.countAtk = Enemy7::kSlashesPerShot - 1;
}

// Kinds 8, 9, 11 and 12 use their skill as soon as they are near enough; this one's is ready.
void skillReady(EnemyControl& e) { static_cast<EnemySkillFight&>(e).timerSkill = -100; }
void summonReady(EnemyControl& e) { static_cast<Enemy10&>(e).timerSkill = -100; }
// The priestess casts its wave (its summon waits).
void castFirst(EnemyControl& e) {
    static_cast<Enemy10&>(e).timerSkill = static_cast<float>(e.world().time().time);
}

const KindCase kKinds[] = {
    {EnemyType::enemy3, "attack_down", noPreparation},
    {EnemyType::enemy4, "skill4", chargeOnTheWayIn},
    {EnemyType::enemy5, "attack2", neverBlock},
    {EnemyType::enemy7, "skill", neverDodgeShootNext},
    // The shaman calls its cloud from afar; the cloud's lightning is what hits.
    {EnemyType::enemy6, "attack", noPreparation, 14, 8},
    {EnemyType::enemy8, "skill2", skillReady},   // the leap's landing raises the spikes
    {EnemyType::enemy9, "skill3", skillReady},   // the charge's strike
    {EnemyType::enemy10, "attack", castFirst, 14, 8},  // the weaving wave
    {EnemyType::enemy11, "skill", skillReady, 8, 5.5f},   // the homing fireball
    {EnemyType::enemy12, "skill2", skillReady, 10, 6.5f},  // the stamp: the ice pillar under the hero
};

TEST_F(VariantsTest, EachKindApproachesStrikesWithItsOwnMovesDiesAndComesBackFromThePool) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(enemyTypeName(k.type));
        TestHero& h = spawnHero({0, 0});
        pinHero();
        auto& e = spawnEnemy(k.type, {k.from, 0});
        k.prepare(e);
        watch(e);
        const float hpBefore = h.currentHP;
        ASSERT_TRUE(until([&] { return distanceX(e) < k.near; }, 8.0f));  // walks (or rolls) in
        ASSERT_TRUE(until([&] { return h.currentHP < hpBefore && saw(k.strike); }, 20.0f));
        EXPECT_EQ(h.enemyKill.get(), &e);

        const float hpEnemy = e.currentHP;
        e.TakeDamage(hit(10));
        frames(2);
        EXPECT_FLOAT_EQ(e.currentHP, hpEnemy - 10);
        e.TakeDamage(hit(1e6f));
        frames(3);
        EXPECT_TRUE(e.isDead);
        EXPECT_EQ(level->coins, 1);
        const Template* t = prefab->GetEnemy(k.type);
        ASSERT_TRUE(until([&] { return spawned(*t) == 0; }, 4.0f));

        auto& again = spawnEnemy(k.type, {6, 0}, 1, false, false);  // as it comes out, before it acts
        EXPECT_EQ(&again, &e);
        EXPECT_FALSE(again.isDead || again.isAttacking || again.notTakeHit);
        EXPECT_FLOAT_EQ(again.currentHP, again.hp);
        world.pool().recycle(again.object());
        world.pool().recycle(h.object());
        level->coins = 0;
    }
}

// ---------------------------------------------------------------- seeded chances

// The bone knight chains a second strike when a roll of 0..99 is at or under 45 (65 once
// it has lost half of its hit points), and never a third.
TEST_F(VariantsTest, BoneKnightChainsBySeededChanceAndHealth) {
    spawnHero({-1.2f, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy3>(EnemyType::enemy3, {0, 0});
    e.timeHoldUp = 1000;  // a chained strike stays raised: the next trial starts over
    e.timeAttack = 1000;
    const struct {
        float health;  // share of the hit points left
        int chainsBefore;
        double expected;
    } cases[] = {{1.0f, 1, 0.46}, {0.5f, 1, 0.66}, {0.2f, 1, 0.66}, {1.0f, 2, 0.0}};
    for (const auto& c : cases) {
        e.currentHP = e.hp * c.health;
        const int trials = 200;
        int chained = 0;
        for (int i = 0; i < trials; ++i) {
            e.countAttack = c.chainsBefore;
            e.isAttacking = true;
            e.SetAnimation(e.aniAtkToStand);
            ASSERT_TRUE(until([&] { return e.CurrentAnimation() != e.aniAtkToStand; }, 2.0f));
            chained += e.CurrentAnimation() == e.aniAtt;
        }
        EXPECT_NEAR(double(chained) / trials, c.expected, 0.09) << "health " << c.health << " after " << c.chainsBefore;
    }
}

// The duelist blocks a blow when a uniform draw is above one half: no damage, its spark and
// its block animation.
TEST_F(VariantsTest, DuelistBlocksAboutHalfOfTheBlows) {
    spawnHero({-6, 0});
    auto& e = spawnEnemy<Enemy5>(EnemyType::enemy5, {0, 0});
    e.timeAttack = 1000;
    e.timerAttack = now();
    watch(e);
    const int trials = 200;
    int blocked = 0, sparks = 0;
    for (int i = 0; i < trials; ++i) {
        e.currentHP = e.hp;
        const size_t before = spawned(enemyTemplates().enemy5Block);
        e.TakeDamage(hit(1));
        frames(1);
        const bool kept = e.currentHP == e.hp;
        blocked += kept;
        sparks += kept && spawned(enemyTemplates().enemy5Block) > before;
        seconds(0.5f);  // the block or the hurt plays out
    }
    EXPECT_NEAR(double(blocked) / trials, 0.5, 0.09);
    EXPECT_EQ(sparks, blocked);
    EXPECT_TRUE(saw(e.aniSkill));
}

// The corsair dodges a blow when a uniform draw is at or under 0.3: no damage, it dissolves
// and forms again 3 units behind where it stood.
TEST_F(VariantsTest, CorsairDodgesAboutAThirdOfTheBlowsByDissolving) {
    spawnHero({-30, 0});
    auto& e = spawnEnemy<Enemy7>(EnemyType::enemy7, {0, 0});
    e.moveSpeed2 = 0;
    const int trials = 200;
    int dodged = 0, behind = 0, dissolvedFully = 0;
    for (int i = 0; i < trials; ++i) {
        e.currentHP = e.hp;
        e.transform().setPosition({0, 0});
        e.TakeDamage(hit(1));
        frames(1);
        if (e.currentHP == e.hp && e.dissolving()) {
            ++dodged;
            float most = 0;
            ASSERT_TRUE(until([&] {
                most = std::max(most, e.ani()->effects().dissolve);
                return !e.dissolving();
            }, 2.0f));
            dissolvedFully += most >= 0.99f;
            behind += std::fabs(e.transform().position().x - e.offsetDissolve) < 0.05f;  // facing left: back is +x
            EXPECT_EQ(e.ani()->effects().dissolve, 0.0f);
        }
        seconds(0.8f);  // the hurt and the hop play out
    }
    EXPECT_NEAR(double(dodged) / trials, 0.3, 0.08);
    EXPECT_EQ(behind, dodged);
    EXPECT_EQ(dissolvedFully, dodged);
}

// Every third slash is followed by a shot.
TEST_F(VariantsTest, CorsairShootsAfterEveryThirdSlash) {
    TestHero& h = spawnHero({-1.4f, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy7>(EnemyType::enemy7, {0, 0});
    e.dodgeAtOrBelow = -1;
    watch(e);
    const float hpBefore = h.currentHP;
    seconds(14.0f);
    const auto count = [&](const std::string& anim) { return std::count(started.begin(), started.end(), anim); };
    ASSERT_GE(count(e.aniAtt), 6);
    EXPECT_EQ(count(e.aniSkill), count(e.aniAtt) / Enemy7::kSlashesPerShot);
    EXPECT_LT(h.currentHP, hpBefore);
}

// ---------------------------------------------------------------- mends

// The block sits behind the checks every hit passes: nothing while appearing, once dead or
// once the hero is dead.
TEST_F(VariantsTest, DuelistBlocksOnlyHitsThatCount) {
    const struct {
        const char* name;
        bool appearing, enemyDead, heroDead;
    } cases[] = {{"appearing", true, false, false}, {"dead", false, true, false}, {"hero dead", false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestHero& h = spawnHero({-6, 0});
        auto& e = spawnEnemy<Enemy5>(EnemyType::enemy5, {0, 0}, 1, false, !c.appearing);
        e.blockAbove = -1;  // every blow that counts is blocked
        e.isDead = c.enemyDead;
        h.isDead = c.heroDead;
        const size_t sparks = spawned(enemyTemplates().enemy5Block);
        e.TakeDamage(hit(5));
        frames(2);
        EXPECT_FALSE(e.isAttacking);
        EXPECT_NE(e.CurrentAnimation(), e.aniSkill);
        EXPECT_EQ(spawned(enemyTemplates().enemy5Block), sparks);
        h.isDead = false;
        world.pool().recycle(e.object());
        world.pool().recycle(h.object());
    }
}

// A block that cuts the hurt animation short still ends the hurt: the duelist fights on.
TEST_F(VariantsTest, DuelistBlockingDuringAHurtFightsOn) {
    TestHero& h = spawnHero({-1.5f, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy5>(EnemyType::enemy5, {0, 0});
    e.blockAbove = 1;
    e.TakeDamage(hit(5));
    frames(2);
    ASSERT_TRUE(e.isHiting);
    e.blockAbove = -1;
    e.TakeDamage(hit(5));
    frames(2);
    ASSERT_EQ(e.CurrentAnimation(), e.aniSkill);
    e.blockAbove = 1;
    e.timerAttack = -100;
    watch(e);
    const float hpBefore = h.currentHP;
    EXPECT_TRUE(until([&] { return saw(e.aniAtk2) && h.currentHP < hpBefore; }, 6.0f));
}

// A hurt the hop back replaces still ends: the corsair attacks again after it.
TEST_F(VariantsTest, CorsairAttacksAgainAfterItsHopBack) {
    spawnHero({-1.4f, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy7>(EnemyType::enemy7, {0, 0});
    e.dodgeAtOrBelow = -1;
    e.timeAttack = 1000;
    e.timerAttack = now();
    const float x = e.transform().position().x;
    e.TakeDamage(hit(5));
    frames(2);
    ASSERT_EQ(e.CurrentAnimation(), e.aniHit);
    ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniJump; }, 1.0f));
    ASSERT_TRUE(until([&] { return !e.isJumping; }, 2.0f));
    EXPECT_NEAR(e.transform().position().x - x, e.velocityJump, 0.3f);  // away from the hero
    EXPECT_FALSE(e.isHiting);
    e.timeAttack = 1;
    watch(e);
    EXPECT_TRUE(until([&] { return saw(e.aniAtt); }, 6.0f));
}

// A call cut short before the cloud leaves no scheduled release: the hurt, the get-up and
// the end of a stun free the shaman themselves, and it calls again.
TEST_F(VariantsTest, ShamanIsFreedByEveryRecovery) {
    const struct {
        const char* name;
        bool fall, stun;
    } cases[] = {{"hurt", false, false}, {"knocked down", true, false}, {"stunned", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spawnHero({-5, 0});
        pinHero();
        auto& e = spawnEnemy<Enemy6>(EnemyType::enemy6, {0, 0});
        ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniAtt; }, 2.0f));
        ASSERT_TRUE(e.cantMove);
        DamageAttack d = hit(1);
        d.isFall = c.fall;
        d.isPushBack = d.isShock = c.stun;  // a push-back stuns without the hurt animation
        d.timeShock = 0.5f;
        e.TakeDamage(d);
        frames(2);
        if (c.stun) {
            ASSERT_TRUE(e.isShocked);
        }
        ASSERT_TRUE(until([&] { return !e.cantMove; }, 2.5f));  // well before the 4 s of a call
        e.timerAttack = -100;
        watch(e);
        EXPECT_TRUE(until([&] { return saw(e.aniAtt); }, 3.0f));
        world.pool().recycleEverything();
        frames(1);
    }
}

// A lethal blow kills it where it stands: no hop of the body afterwards.
TEST_F(VariantsTest, CorsairKilledDoesNotHopBack) {
    spawnHero({-1.4f, 0});
    auto& e = spawnEnemy<Enemy7>(EnemyType::enemy7, {0, 0});
    e.dodgeAtOrBelow = -1;
    e.TakeDamage(hit(1e6f));
    seconds(0.3f);
    EXPECT_TRUE(e.isDead);
    EXPECT_EQ(e.CurrentAnimation(), e.aniDie);
    EXPECT_FALSE(e.isJumping);
}

// The dash covers its template length with the trail on, and the trail is off again after.
TEST_F(VariantsTest, DuelistDashesItsLengthWithAGhostTrail) {
    spawnHero({-2.0f, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy5>(EnemyType::enemy5, {0.5f, 0});
    e.blockAbove = 1;
    e.timerAttack = -100;
    ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniAtt; }, 3.0f));
    const float x = e.transform().position().x;  // the crouch stands still
    ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniAtk2; }, 3.0f));
    EXPECT_TRUE(e.ani()->effects().ghostTrail());
    ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniAtk3; }, 2.0f));
    EXPECT_NEAR(e.transform().position().x - x, -e.offsetMoveAtk, 0.3f);  // to the left, at the hero and past
    ASSERT_TRUE(until([&] { return !e.isAttacking; }, 2.0f));
    EXPECT_FALSE(e.ani()->effects().ghostTrail());
}

// No decision of its own while it appears (it may not act while it cannot be hit).
TEST_F(VariantsTest, ShellbackWaitsOutItsAppearance) {
    spawnHero({0, 0});
    auto& e = spawnEnemy<Enemy4>(EnemyType::enemy4, {6, 0}, 1, false, false);
    chargeOnTheWayIn(e);
    const float x = e.transform().position().x;
    seconds(0.5f);
    EXPECT_FLOAT_EQ(e.transform().position().x, x);
    EXPECT_FALSE(e.isAttacking);
    seconds(0.5f);
    EXPECT_TRUE(e.isAttacking);  // then charges at once
}

// Neither a step nor a strike (nor a skill, ready as it comes out) of their own while they
// appear, then they fight.
TEST_F(VariantsTest, KindsWaitOutTheirAppearance) {
    const struct {
        EnemyType type;
        float x;
        void (*prepare)(EnemyControl&);
    } cases[] = {{EnemyType::enemy5, 1.5f, noPreparation}, {EnemyType::enemy6, 5, noPreparation},
                 {EnemyType::enemy7, 1.5f, noPreparation}, {EnemyType::enemy8, 3, skillReady},
                 {EnemyType::enemy9, 3, skillReady},       {EnemyType::enemy10, 5, summonReady},
                 {EnemyType::enemy11, 3, skillReady},      {EnemyType::enemy12, 3, skillReady}};
    for (const auto& c : cases) {
        SCOPED_TRACE(enemyTypeName(c.type));
        spawnHero({0, 0});
        pinHero();
        auto& e = spawnEnemy(c.type, {c.x, 0}, 1, false, false);
        c.prepare(e);
        const float x = e.transform().position().x;
        seconds(0.5f);
        EXPECT_FLOAT_EQ(e.transform().position().x, x);
        EXPECT_FALSE(e.isAttacking);
        EXPECT_TRUE(until([&] { return e.isAttacking; }, 1.0f));
        world.pool().recycleEverything();
        frames(1);
    }
}

// The charge starts under its word, which rises, fades and goes back to the pool.
TEST_F(VariantsTest, ShellbackChargeShowsItsLabel) {
    spawnHero({0, 0});
    auto& e = spawnEnemy<Enemy4>(EnemyType::enemy4, {6, 0});
    chargeOnTheWayIn(e);
    ASSERT_TRUE(until([&] { return spawned(enemyTemplates().enemy4Label) == 1; }, 1.0f));
    EXPECT_EQ(e.CurrentAnimation(), e.aniSkill1);
    EXPECT_TRUE(until([&] { return spawned(enemyTemplates().enemy4Label) == 0; }, 2.0f));
}

TEST_F(VariantsTest, MiniBossShellbackStartsAtFullHealth) {
    spawnHero({-6, 0});
    auto& plain = spawnEnemy<Enemy4>(EnemyType::enemy4, {0, 0}, 5, false, false);
    const float hpPlain = plain.hp;
    auto& mini = spawnEnemy<Enemy4>(EnemyType::enemy4, {3, 0}, 5, true, false);
    EXPECT_FLOAT_EQ(mini.hp, hpPlain * 1.1f);
    EXPECT_FLOAT_EQ(mini.currentHP, mini.hp);
    EXPECT_FLOAT_EQ(mini.attackSkillLevel, plain.attackSkillLevel * 1.1f);
}

// Killed as its roll ends: it dies and goes back to the pool.
TEST_F(VariantsTest, ShellbackKilledAtTheEndOfItsRollIsRecycled) {
    spawnHero({-9, 0});
    pinHero();
    auto& e = spawnEnemy<Enemy4>(EnemyType::enemy4, {6, 0});
    chargeOnTheWayIn(e);
    ASSERT_TRUE(until([&] { return e.CurrentAnimation() == e.aniSkill3; }, 4.0f));
    seconds(e.timeScroll - 0.1f);
    ASSERT_NE(e.CurrentAnimation(), e.aniNormal);  // still rolling
    e.TakeDamage(hit(1e6f));
    frames(2);
    ASSERT_TRUE(e.isDead);
    seconds(0.3f);  // past the roll's planned end
    EXPECT_EQ(e.CurrentAnimation(), e.aniDie);  // not stood up again by the roll's end
    ASSERT_TRUE(until([&] { return spawned(enemyTemplates().enemy4) == 0; }, 4.0f));
}

}  // namespace
}  // namespace fb::test
