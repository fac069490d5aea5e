// The enemy controller and the standard melee body, with the real enemy1 template.
#include "core/layers/LayerNames.h"
#include "EnemyFixture.h"

namespace fb::test {
namespace {

class EnemyControlTest : public EnemyWorld {};

TEST_F(EnemyControlTest, InitComputesStatsFromTheLevelOrTakesThemAsGiven) {
    spawnHero({-10, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {5, 0}, 1, false, false);
    EXPECT_FLOAT_EQ(e.attack, 1.08f * e.attackStart);
    EXPECT_FLOAT_EQ(e.hp, 1.18f * e.hpStart);
    EXPECT_FLOAT_EQ(e.currentHP, e.hp);
    e.Init(3, EnemyType::enemy1, 77, 500, false);
    EXPECT_FLOAT_EQ(e.attack, 77);
    EXPECT_FLOAT_EQ(e.hp, 500);
    level->survival = true;
    level->ratioDamageSurvival = 20;
    e.Init(1, EnemyType::enemy1, 50, 1000, false);
    EXPECT_FLOAT_EQ(e.hp, 1200);
    EXPECT_FLOAT_EQ(e.currentHP, 1200);
    EXPECT_FLOAT_EQ(e.attack, 60);
    EXPECT_FLOAT_EQ(e.attackLevel, 50);  // before the survival bonus
}

TEST_F(EnemyControlTest, JittersStartFromTheTemplateValuesOnEveryReuse) {
    spawnHero({-10, 0});
    const Template& t = enemyTemplates().enemy1;
    for (int life = 0; life < 20; ++life) {
        auto& e = spawnEnemy(EnemyType::enemy1, {5, 0}, 1, false, false);
        EXPECT_GE(e.offsetXAtt, 1.6f - 0.2f - 1e-4f);
        EXPECT_LE(e.offsetXAtt, 1.6f + 0.4f + 1e-4f);
        EXPECT_GE(e.speedBonus, 0.8f - 1e-4f);
        EXPECT_LE(e.speedBonus, 1.2f + 1e-4f);
        world.pool().recycle(e.object());
    }
    EXPECT_EQ(spawned(t), 0u);
}

TEST_F(EnemyControlTest, HitsDuringTheAppearDelayAreIgnored) {
    spawnHero({-10, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {5, 0}, 1, false, false);
    frames(20);
    e.TakeDamage(hit(50));
    frames(2);
    EXPECT_FLOAT_EQ(e.currentHP, e.hp);
    seconds(0.5f);
    e.TakeDamage(hit(50));
    frames(2);
    EXPECT_FLOAT_EQ(e.currentHP, e.hp - 50);
    EXPECT_EQ(level->numbers, std::vector<float>{50});
    EXPECT_EQ(level->combo, 1);
}

TEST_F(EnemyControlTest, ChasesTheHeroThenStrikesIt) {
    TestHero& h = spawnHero({0, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {7, 0});
    float start = e.transform().position().x;
    seconds(1.0f);
    EXPECT_LT(e.transform().position().x, start - 1.5f);  // walked left, towards the hero
    EXPECT_FALSE(e.isFlipChar);                           // facing left
    float hpBefore = h.currentHP;
    ASSERT_TRUE(until([&] { return h.currentHP < hpBefore; }, 8.0f));
    EXPECT_LT(std::fabs(e.transform().position().x - h.transform().position().x), 2.1f);
    EXPECT_EQ(h.enemyKill.get(), &e);  // the strike names its sender
}

// An attack that ends while the cooldown is already over starts the next one.
TEST_F(EnemyControlTest, StrikesAgainWhenTheCooldownIsOverAtTheEndOfAnAttack) {
    spawnHero({0, 0});
    pinHero();
    auto& e = spawnEnemy(EnemyType::enemy1, {1.2f, 0});
    e.timeAttack = 0;
    int attacks = 0;
    e.ani()->listen(e, AnimationEventType::Start, [&](const AnimationNotification& n) {
        if (n.entry->animationName() == "attack") ++attacks;
    });
    seconds(5.0f);
    float attackLength = e.ani()->animationDuration("attack");
    EXPECT_GE(attacks, static_cast<int>(4.0f / attackLength));
}

TEST_F(EnemyControlTest, HitReactionsByRecord) {
    struct Case {
        const char* name;
        bool fall, push, notTakeHit, canFall;
        const char* animation;  // the reaction's animation, or null for none
        bool moved;             // thrown or pushed away from the hero
    };
    const Case cases[] = {
        {"hurt", false, false, false, true, "hurt", false},
        {"push", false, true, false, true, nullptr, true},
        {"knock-down", true, false, false, true, "fall", true},
        {"knock-down, cannot fall", true, false, false, false, nullptr, false},
        {"no reactions", true, false, true, true, nullptr, false},
    };
    spawnHero({-6, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& e = spawnEnemy(EnemyType::enemy1, {0, 0});
        e.offsetXAtt = 0.1f;  // keep it from walking
        e.moveSpeed2 = 0;
        e.notTakeHit = c.notTakeHit;
        e.isCanFall = c.canFall;
        e.SetAnimation("idle", true, false, 0.1f);
        float x = e.transform().position().x;
        DamageAttack d = hit(10);
        d.isFall = c.fall;
        d.isPushBack = c.push;
        e.TakeDamage(d);
        seconds(0.3f);
        if (c.animation) EXPECT_EQ(e.CurrentAnimation(), c.animation);
        else EXPECT_TRUE(e.CurrentAnimation() != "hurt" && e.CurrentAnimation() != "fall") << e.CurrentAnimation();
        EXPECT_EQ(e.transform().position().x - x > 0.5f, c.moved);
        EXPECT_FLOAT_EQ(e.currentHP, e.hp - 10);  // damage applies in every case
        world.pool().recycle(e.object());
    }
}

TEST_F(EnemyControlTest, KnockedDownEnemyTakesNoDamageUntilItIsUp) {
    spawnHero({-6, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {0, 0});
    DamageAttack fall = hit(10);
    fall.isFall = true;
    e.TakeDamage(fall);
    frames(2);
    ASSERT_TRUE(e.isFall);
    float t0 = now();
    while (now() - t0 < 1.25f) {
        e.TakeDamage(hit(5));
        frames(3);
    }
    EXPECT_FLOAT_EQ(e.currentHP, e.hp - 10);
    seconds(0.1f);
    EXPECT_FALSE(e.isFall);
    e.TakeDamage(hit(5));
    frames(2);
    EXPECT_FLOAT_EQ(e.currentHP, e.hp - 15);
}

// A knock-down shortly after a hurt hit cuts the hurt animation: the enemy still gets up
// and fights again, whatever its kind.
TEST_F(EnemyControlTest, AnEnemyHurtThenKnockedDownGetsUpAndFightsAgain) {
    TestHero& h = spawnHero({0, 0});
    pinHero();
    for (EnemyType type : {EnemyType::enemy1, EnemyType::enemy2}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto& e = spawnEnemy(type, {1.2f, 0});
        e.TakeDamage(hit(1));
        frames(3);
        ASSERT_TRUE(e.isHiting);
        DamageAttack fall = hit(1);
        fall.isFall = true;
        e.TakeDamage(fall);
        frames(2);
        ASSERT_TRUE(e.isFall);
        ASSERT_TRUE(until([&] { return !e.isFall; }, 2.0f));
        EXPECT_FALSE(e.isHiting);
        e.transform().setPosition({h.transform().position().x + 1.2f, e.transform().position().y});
        EXPECT_TRUE(until([&] { return e.isAttacking; }, 4.0f)) << e.CurrentAnimation();
        world.pool().recycle(e.object());
    }
}

TEST_F(EnemyControlTest, StunHoldsForTheRecordsTime) {
    spawnHero({-6, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {0, 0});
    DamageAttack d = hit(1);
    d.isShock = true;
    d.timeShock = 1.0f;
    e.TakeDamage(d);
    frames(2);
    EXPECT_TRUE(e.isShocked);
    EXPECT_TRUE(e.effectStun->activeSelf());
    seconds(1.1f);
    EXPECT_FALSE(e.isShocked);
    EXPECT_FALSE(e.effectStun->activeSelf());
}

TEST_F(EnemyControlTest, HitSaturatedEnemyRetreatsAndForgetsAfterTwoSeconds) {
    spawnHero({0, 0});
    pinHero();
    auto& e = spawnEnemy(EnemyType::enemy1, {1.0f, 0}, 1, false, false);
    e.timeAttack = 100;  // no strike in the way
    e.timerAttack = now();
    seconds(0.65f);
    e.canMoveBack = true;
    e.offsetXMoveBack = 1.5f;
    e.notTakeHit = true;  // no hurt animation in the way
    e.TakeDamage(hit(1));
    frames(2);
    e.TakeDamage(hit(1));
    frames(2);
    EXPECT_EQ(e.countHit, 2);
    frames(2);
    EXPECT_TRUE(e.isFlipChar);  // turned away (hero on the left)
    ASSERT_TRUE(until([&] { return e.countHit == 0; }, 3.0f));
    EXPECT_GT(e.transform().position().x, 1.0f);
}

TEST_F(EnemyControlTest, DeathPostsTheKillEventsInOrderThenFadesIntoThePool) {
    spawnHero({-6, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {0, 0});
    e.TakeDamage(hit(1e6f));
    frames(3);
    EXPECT_TRUE(e.isDead);
    EXPECT_EQ(e.object().layer(), kLayerDyingEnemy);
    EXPECT_EQ(level->coins, 1);
    ASSERT_EQ(events, (std::vector<EventID>{EventID::Quest, EventID::DailyQuest, EventID::LevelUp, EventID::SpawnWave}));
    EXPECT_FLOAT_EQ(expGained, e.exp);
    EXPECT_EQ(gone[0].get(), &e.object());
    EXPECT_EQ(e.CurrentAnimation(), "die");
    // The die event starts a 1.5 s fade, then the enemy goes back to the pool.
    ASSERT_TRUE(until([&] { return spawned(enemyTemplates().enemy1) == 0; }, 3.0f));
    e.TakeDamage(hit(1));  // a pooled enemy takes nothing more
    EXPECT_EQ(events.size(), 4u);
}

// The delayed recycle of a dead enemy never takes away the enemy its instance became.
TEST_F(EnemyControlTest, LateFadeNeverRecyclesTheReusedInstance) {
    spawnHero({-6, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {0, 0});
    e.TakeDamage(hit(1e6f));
    ASSERT_TRUE(until([&] { return e.ani()->skeleton()->color.a == 0; }, 2.0f));  // fading
    world.pool().recycle(e.object());  // the level bounds took it meanwhile
    auto& again = spawnEnemy(EnemyType::enemy1, {2, 0});
    ASSERT_EQ(&again, &e);  // the same instance, a new life
    seconds(2.0f);
    EXPECT_TRUE(again.object().activeInHierarchy());
    EXPECT_FALSE(again.isDead);
    EXPECT_EQ(again.ani()->skeleton()->color.a, 1);
}

TEST_F(EnemyControlTest, LeavingTheLevelCountsWithoutRewards) {
    spawnHero({-6, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {0, 0});
    e.PostEvent();
    e.PostEvent();  // once only
    EXPECT_EQ(events, (std::vector<EventID>{EventID::LevelUp, EventID::SpawnWave}));
    EXPECT_EQ(level->coins, 0);
    EXPECT_TRUE(e.isDead);
}

TEST_F(EnemyControlTest, TheHerosComboHitsTheEnemy) {
    TestHero& h = spawnHero({0, 0});
    h.FlipCharacter(true);  // facing right, at the enemy
    auto& e = spawnEnemy(EnemyType::enemy1, {1.2f, 0}, 1, false, false);
    e.timeAttack = 100;  // it only takes hits here
    e.timerAttack = now();
    seconds(0.65f);
    h.NormalAttack();
    ASSERT_TRUE(until([&] { return e.countHit > 0; }, 2.0f));  // the hero's stats are not loaded: 0 damage
    EXPECT_GE(level->combo, 1);
    EXPECT_EQ(e.CurrentAnimation(), "hurt");
}

TEST_F(EnemyControlTest, BuffDamageAddsToTheRecordForItsTime) {
    spawnHero({-6, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {0, 0});
    e.BuffDamage(1.0f, 50);
    EXPECT_FLOAT_EQ(e.GetDamageAttack(0).damage, e.attack + e.attackStart * 0.5f);
    seconds(1.1f);
    EXPECT_FLOAT_EQ(e.GetDamageAttack(0).damage, e.attack);
}

TEST_F(EnemyControlTest, TemplateListLookups) {
    const EnemyTemplates& t = enemyTemplates();
    EXPECT_EQ(prefab->GetEnemy(EnemyType::enemy1), &t.enemy1);
    EXPECT_EQ(prefab->GetEnemy(EnemyType::enemy1, true), &t.enemy1Mini);
    // A kind without a row (taken out, whichever kinds are built by now).
    std::erase_if(prefab->listEnemy, [](const DictionaryEnemy& row) { return row.typeEnemy == EnemyType::enemy12; });
    EXPECT_EQ(prefab->GetEnemy(EnemyType::enemy12), nullptr);
    EXPECT_EQ(prefab->GetIconEnemy(EnemyType::boss1), "icon_boss1");
    EXPECT_EQ(prefab->GetIconEnemy(EnemyType::enemy12), "icon_enemy1");
    prefab->listEnemy[1].prefabMiniboss = nullptr;
    EXPECT_EQ(prefab->GetEnemy(EnemyType::enemy2, true), &t.enemy2);
    prefab->listEnemy.clear();
    EXPECT_EQ(prefab->GetEnemy(EnemyType::enemy1), nullptr);
    EXPECT_EQ(prefab->GetIconEnemy(EnemyType::enemy1), "");
}


TEST_F(EnemyControlTest, FlyingEnemyMovesInBothAxesAndDropsWhenKilled) {
    spawnHero({-6, 0});
    auto& e = spawnEnemy(EnemyType::enemy1, {0, 3});
    e.isFly = true;
    e.rib()->setGravityScale(0);
    e.rib()->setVelocity({0, 0});
    e.MoveDir = {-1.2f, -1.0f};
    Vec2 p0 = e.transform().position();
    e.Move();
    Vec2 step = e.transform().position() - p0;
    EXPECT_LT(step.x, 0);
    EXPECT_LT(step.y, 0);
    e.TakeDamage(hit(1e6f));
    frames(2);
    EXPECT_FLOAT_EQ(e.rib()->gravityScale(), 1);
    EXPECT_FLOAT_EQ(e.rib()->linearDamping(), 25);
    world.pool().recycle(e.object());
    EXPECT_FLOAT_EQ(e.rib()->gravityScale(), 0);  // floating again for its next life
}

TEST_F(EnemyControlTest, TheHeroCutsAnEnemyDownWithItsCombo) {
    TestHero& h = spawnHero({0, 0});
    h.LoadDataHero();
    ASSERT_GT(h.attack, 0);
    h.FlipCharacter(true);
    auto& e = spawnEnemy(EnemyType::enemy1, {1.3f, 0}, 1, false, false);
    e.hp = e.currentHP = h.attack * 2.5f;  // three strikes
    e.timeAttack = 100;
    e.timerAttack = now();
    seconds(0.65f);
    for (int i = 0; i < 40 && !e.isDead; ++i) {
        h.NormalAttack();
        seconds(0.1f);
    }
    ASSERT_TRUE(e.isDead);
    EXPECT_EQ(events.back(), EventID::SpawnWave);
    EXPECT_EQ(level->coins, 1);
    EXPECT_GE(level->combo, 2);  // combo steps and criticals vary the strikes needed
}

// A hidden figure is no invisible wall: its body meets only the ground while hidden, and
// gets its own layer back when it shows again.
TEST_F(EnemyControlTest, AHiddenEnemyIsNotSolid) {
    const struct {
        EnemyType kind;
        const char* layer;
    } cases[] = {{EnemyType::enemy1, "Enemy"}, {EnemyType::boss2, "Boss"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.layer);
        EnemyControl& e = spawnEnemy(c.kind, {3, 0});
        e.Hide(true);
        EXPECT_EQ(e.object().layer(), kLayerDyingEnemy);
        seconds(0.5f);
        EXPECT_GT(e.transform().position().y, -0.2f);  // still standing on the ground
        e.Hide(false);
        EXPECT_EQ(e.object().layer(), Layers::nameToLayer(c.layer));
        world.pool().recycle(e.object());
    }
}

// An enemy dropped onto the hero's head (a spawn spot clamped to the wall he stands at)
// slides off, away from the wall, to the ground beside him.
TEST_F(EnemyControlTest, AnEnemyOnTheHerosHeadSlidesOff) {
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        level->walls = {true, -3.0f, 3.0f};
        TestHero& h = spawnHero({2.6f * side, 0});
        pinHero();
        auto& e = spawnEnemy(EnemyType::enemy1, {2.5f * side, 2.5f}, 1, false, false);
        e.moveSpeed2 = 0;
        ASSERT_TRUE(until([&] { return e.transform().position().y < 0.1f; }, 4.0f)) << e.transform().position().y;
        const float dx = e.transform().position().x - h.transform().position().x;
        EXPECT_LT(dx * side, -0.5f);  // on the open side, not the wall's
        EXPECT_LT(std::fabs(dx), e.offsetXAtt + 0.5f);  // and within reach
        world.pool().recycleEverything();
        hero = nullptr;
    }
}

}  // namespace
}  // namespace fb::test
