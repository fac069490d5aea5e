// Boss 2 with its real template: the summon and its count, the slam, the eruptions and
// what a reused boss carries over.
#include "EnemyFixture.h"
#include "enemies/boss2/Boss2.h"

namespace fb::test {
namespace {

class Boss2Test : public EnemyWorld {
protected:
    // The boss at `x` with the hero pinned at the origin; its skills cooling, its attacks
    // ready. `before` runs before the appear delay ends (its first decision).
    template <class F>
    Boss2& spawnBoss(float x, F before) {
        if (!hero) {
            spawnHero({0, 0});
            pinHero();
        }
        Boss2& b = spawnEnemy<Boss2>(EnemyType::boss2, {x, 0}, 1, false, false);
        b.timerSkill1 = b.timerSkill2 = now() + 1000;
        b.timerAttack = b.timerAttack2 = -100;
        before(b);
        seconds(0.65f);
        return b;
    }
    Boss2& spawnBoss(float x) {
        return spawnBoss(x, [](Boss2&) {});
    }
    size_t minions() { return spawned(enemyTemplates().boss2Minion); }
};

TEST_F(Boss2Test, SummonsWhileAtMostOneMinionLives) {
    const struct {
        int alive;
        bool summons;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.alive);
        const int extraBefore = level->extraEnemies;
        Boss2& b = spawnBoss(5, [&](Boss2& boss) {
            boss.timerSkill1 = -boss.cooldownSkill1;
            boss.countEnemySkill1 = c.alive;
        });
        frames(2);
        EXPECT_EQ(b.CurrentAnimation() == b.aniSkill1, c.summons);
        if (c.summons) {
            ASSERT_TRUE(until([&] { return minions() == 1; }, 2.0f));
            seconds(0.2f);
            EXPECT_EQ(b.countEnemySkill1, c.alive + 1);
            EXPECT_EQ(level->extraEnemies, extraBefore + 1);  // the minion joins the wave's count
            for (Object* r : world.roots())
                if (r->activeInHierarchy() && r->poolTemplate() == &enemyTemplates().boss2Minion) {
                    auto* m = r->getComponent<EnemyControl>();
                    EXPECT_EQ(m->enemyType, EnemyType::boss2);
                    EXPECT_EQ(m->level, 1);
                    EXPECT_FLOAT_EQ(m->hp, Boss2::kMinionShare * b.hpStart);
                    EXPECT_EQ(m->typeEventWhenDie, EventID::KillEnemyBoss2);
                }
        }
        world.pool().recycleEverything();
        hero = nullptr;
    }
}

// Minions removed without a death of their own (a restart, the level bounds) never
// report: the next life of the boss must not inherit them.
TEST_F(Boss2Test, AReusedBossStillSummons) {
    Boss2& b = spawnBoss(5);
    b.countEnemySkill1 = 2;
    b.canUsingSkill2 = true;
    world.pool().recycle(b.object());
    Boss2& again = spawnBoss(5, [](Boss2& boss) { boss.timerSkill1 = -boss.cooldownSkill1; });
    EXPECT_EQ(&again, &b);  // the same instance, from the pool
    frames(2);
    EXPECT_FALSE(again.canUsingSkill2);
    EXPECT_EQ(again.CurrentAnimation(), again.aniSkill1);
}

TEST_F(Boss2Test, AKilledMinionCountsOutOnceAndUnlocksTheEruptionsHalfTheTime) {
    Boss2& b = spawnBoss(5);
    b.countEnemySkill1 = 0;
    EventDispatcher::Instance().PostEvent(EventID::KillEnemyBoss2);
    EXPECT_EQ(b.countEnemySkill1, 0);  // never below none
    int unlocked = 0;
    for (int i = 0; i < 40; ++i) {
        b.countEnemySkill1 = 1;
        b.canUsingSkill2 = false;
        EventDispatcher::Instance().PostEvent(EventID::KillEnemyBoss2);
        EXPECT_EQ(b.countEnemySkill1, 0);
        unlocked += b.canUsingSkill2;
    }
    EXPECT_GT(unlocked, 8);
    EXPECT_LT(unlocked, 32);
}

// The slam lands with the boss's attack (the take-off set it to 0) and stuns the hero
// exactly when its roll says so.
TEST_F(Boss2Test, SlamDealsItsDamageAndStunsOnHalfTheRolls) {
    int stunned = 0, rounds = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Random::global().setSeed(seed);
        Boss2& b = spawnBoss(2.5f, [](Boss2& boss) {
            boss.isChangeAtk = true;       // the slam first
            boss.timerAttack = 1e6f;       // the throw cools
        });
        ASSERT_TRUE(until([&] { return b.CurrentAnimation() == b.aniAtk22; }, 3.0f));
        EXPECT_FLOAT_EQ(b.attack, b.attackLevel);
        ASSERT_TRUE(b.triggerAtt[0]->activeSelf());
        const bool shock = b.isShock;
        const float hp = hero->currentHP;
        ASSERT_TRUE(until([&] { return hero->currentHP < hp; }, 0.5f));
        EXPECT_EQ(hero->isShocked, shock);
        stunned += shock;
        ++rounds;
        ASSERT_TRUE(until([&] { return b.timerAttack2 > 0; }, 1.0f));
        EXPECT_FALSE(b.triggerAtt[0]->activeSelf());
        EXPECT_FALSE(b.isShock);
        world.pool().recycleEverything();
        hero = nullptr;
    }
    EXPECT_GT(stunned, 0);
    EXPECT_LT(stunned, rounds);
}

TEST_F(Boss2Test, TheEruptionsStartEvenWhenTheSummonStartedFirst) {
    Boss2& b = spawnBoss(2, [](Boss2& boss) {
        boss.timerSkill1 = -boss.cooldownSkill1;
        boss.timerSkill2 = -boss.cooldownSkill2;
        boss.canUsingSkill2 = true;
    });
    frames(2);
    EXPECT_EQ(b.CurrentAnimation(), b.aniSkill2);  // it replaces the summon
    EXPECT_FALSE(b.canUsingSkill2);
}

// With the eruptions unlocked but cooling, a started summon is not replaced by an attack.
TEST_F(Boss2Test, ASecondLookAtTheAttacksOnlyWhenNothingStarted) {
    Boss2& b = spawnBoss(2, [](Boss2& boss) {
        boss.timerSkill1 = -boss.cooldownSkill1;
        boss.canUsingSkill2 = true;
    });
    for (int i = 0; i < 20; ++i) {
        frames(1);
        ASSERT_EQ(b.CurrentAnimation(), b.aniSkill1) << i;
    }
}

TEST_F(Boss2Test, EruptionsRunAheadAndStopWithTheBossesLife) {
    const Template& thorns = enemyTemplates().boss2Thorns;
    Boss2& b = spawnBoss(5, [](Boss2& boss) {
        boss.timerSkill2 = -boss.cooldownSkill2;
        boss.canUsingSkill2 = true;
    });
    ASSERT_TRUE(until([&] { return spawned(thorns) > 0; }, 2.0f));
    EXPECT_FLOAT_EQ(b.attack, b.attackSkill2Level);
    seconds(0.45f);
    EXPECT_EQ(spawned(thorns), 2u);
    b.TakeDamage(hit(1e7f));
    frames(2);
    ASSERT_TRUE(b.isDead);
    seconds(0.5f);
    EXPECT_LE(spawned(thorns), 2u);  // the third never comes
    seconds(1.2f);
    EXPECT_EQ(spawned(thorns), 0u);  // the others wither and go back to the pool
}

TEST_F(Boss2Test, HealthAtFortyPercentUnlocksTheEruptionsAndDeathRollsTheDropTwice) {
    Boss2& b = spawnBoss(8);
    b.TakeDamage(hit(b.hp * 0.59f));
    frames(2);
    EXPECT_FALSE(b.canUsingSkill2);
    b.TakeDamage(hit(b.hp * 0.02f));
    frames(2);
    EXPECT_TRUE(b.canUsingSkill2);
    b.TakeDamage(hit(1e7f));
    frames(2);
    EXPECT_EQ(level->coins, 2);
    EXPECT_EQ(level->slowmo, 1);
    EXPECT_EQ(events, (std::vector<EventID>{EventID::Quest, EventID::DailyQuest, EventID::LevelUp, EventID::SpawnWave}));
    ASSERT_TRUE(until([&] { return !b.object().activeInHierarchy(); }, 6.0f));  // it fades out
}

TEST_F(Boss2Test, ThrownBlastClingsToTheHeroAndHitsOnce) {
    const Template& orb = enemyTemplates().boss2Orb;
    Boss2& b = spawnBoss(3, [](Boss2& boss) { boss.timerAttack2 = 1e6f; });
    const float hp = hero->currentHP;
    ASSERT_TRUE(until([&] { return spawned(orb) > 0; }, 3.0f));
    b.timeAttack = 1e6f;
    ASSERT_TRUE(until([&] { return hero->currentHP < hp; }, 1.5f));
    const float afterHit = hero->currentHP;
    seconds(1.0f);
    EXPECT_EQ(spawned(orb), 1u);  // still there, riding on the hero
    EXPECT_FLOAT_EQ(hero->currentHP, afterHit);
    for (Object* r : world.roots())
        if (r->activeInHierarchy() && r->poolTemplate() == &orb) ADD_FAILURE() << "the mark is no child of the hero";
    seconds(5.0f);
    EXPECT_EQ(spawned(orb), 0u);
}

}  // namespace
}  // namespace fb::test
