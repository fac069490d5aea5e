// Boss 3 with its real template: the blow in reach, skill 1's bands, the roar and its
// buff, the volley and what unlocks it.
#include <cmath>

#include "EnemyFixture.h"
#include "enemies/boss3/Boss3.h"

namespace fb::test {
namespace {

class Boss3Test : public EnemyWorld {
protected:
    // The boss at `x` (standing still) with the hero pinned at the origin; every skill
    // cooling. `before` runs before its first decision.
    template <class F>
    Boss3& spawnBoss(float x, F before) {
        if (!hero) {
            spawnHero({0, 0});
            pinHero();
        }
        Boss3& b = spawnEnemy<Boss3>(EnemyType::boss3, {x, 0}, 1, false, false);
        b.moveSpeed2 = 0;
        b.offsetXAtt = 1.5f;
        b.timerSkill1 = b.timerSkill2 = b.timerSkill3 = now() + 1000;
        before(b);
        seconds(0.65f);
        return b;
    }
    Boss3& spawnBoss(float x) {
        return spawnBoss(x, [](Boss3&) {});
    }
    // The angles (degrees from straight up towards +x) of the live volley projectiles
    // around `centre`, sorted.
    std::vector<float> volleyAngles(Vec2 centre) {
        std::vector<float> out;
        for (Object* r : world.roots())
            if (r->activeInHierarchy() && r->poolTemplate() == &enemyTemplates().boss3Bolt) {
                const Vec2 d = r->transform().position() - centre;
                float a = std::atan2(d.x, d.y) / kDegToRad;
                if (a < -0.5f) a += 360;
                out.push_back(a);
            }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Boss3Test, ChopsInReachAndUsesSkillOneByBandOutside) {
    const struct {
        float x;
        const char* animation;
    } cases[] = {{1.0f, "attack2"}, {1.8f, "skill1_near"}, {3.0f, "skill1_far"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.x);
        const bool inReach = c.x < 1.5f;
        Boss3& b = spawnBoss(c.x, [&](Boss3& boss) {
            boss.timerAttack = -100;
            boss.timerSkill1 = -100;
            // In reach the roar is ready too and never comes; outside it would come first.
            boss.timerSkill2 = inReach ? -100 : 1e6f;
        });
        frames(2);
        EXPECT_EQ(b.CurrentAnimation(), c.animation);
        world.pool().recycleEverything();
        hero = nullptr;
    }
}

// The roar does no damage, stuns the hero for 2 s and buffs every other enemy around by
// 150 % of its base attack for 8 s; never the boss itself.
TEST_F(Boss3Test, RoarStunsWithoutDamageAndBuffsTheOthers) {
    EnemyControl& other = spawnEnemy(EnemyType::enemy1, {-3, 0});
    other.moveSpeed2 = 0;
    other.timeAttack = 1e6f;
    other.timerAttack = now();
    Boss3& b = spawnBoss(3.5f, [](Boss3& boss) { boss.timerSkill2 = -100; });
    frames(2);
    ASSERT_EQ(b.CurrentAnimation(), b.aniSkill2);
    const float hp = hero->currentHP;
    ASSERT_TRUE(until([&] { return hero->isShocked; }, 2.0f));
    const float stunnedAt = now();
    ASSERT_TRUE(until([&] { return level->bigShakes > 0; }, 1.0f));
    const float buffedAt = now();
    EXPECT_EQ(level->bigShakes, 1);
    EXPECT_FLOAT_EQ(other.bonusAttack, other.attackStart * 1.5f);
    EXPECT_FLOAT_EQ(b.bonusAttack, 0);
    ASSERT_TRUE(until([&] { return !hero->isShocked; }, 3.0f));
    EXPECT_NEAR(now() - stunnedAt, Boss3::kRoarStun, 0.1f);
    EXPECT_FLOAT_EQ(hero->currentHP, hp);
    EXPECT_TRUE(b.canUsingSkill3 || b.CurrentAnimation() == b.aniSkill3);  // the roar unlocked a volley
    seconds(8.0f - (now() - buffedAt) - 0.3f);
    EXPECT_GT(other.bonusAttack, 0);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(other.bonusAttack, 0);
}

// A new buff restarts the reset: the older one does not end it early.
TEST_F(Boss3Test, ASecondBuffRestartsTheReset) {
    EnemyControl& e = spawnEnemy(EnemyType::enemy1, {-3, 0});
    e.BuffDamage(8, 150);
    seconds(6);
    e.BuffDamage(8, 150);
    seconds(4);
    EXPECT_FLOAT_EQ(e.bonusAttack, e.attackStart * 1.5f);  // 10 s after the first
    seconds(4.5f);
    EXPECT_FLOAT_EQ(e.bonusAttack, 0);
}

TEST_F(Boss3Test, TwoVolleysInARowAreOffsetByFifteenDegrees) {
    Boss3& b = spawnBoss(6, [](Boss3& boss) {
        boss.timerSkill3 = -100;
        boss.canUsingSkill3 = true;
    });
    const Template& bolt = enemyTemplates().boss3Bolt;
    const Vec2 centre = b.posGun->transform().position();
    ASSERT_TRUE(until([&] { return spawned(bolt) > 0; }, 2.0f));
    const std::vector<float> first = volleyAngles(centre);
    EXPECT_FALSE(b.canUsingSkill3);
    ASSERT_TRUE(until([&] { return spawned(bolt) == 0; }, 3.0f));  // all flew off and were recycled
    ASSERT_TRUE(until([&] { return !b.isAttacking; }, 2.0f));
    b.timerSkill3 = -100;
    b.canUsingSkill3 = true;
    ASSERT_TRUE(until([&] { return spawned(bolt) > 0; }, 2.0f));
    const std::vector<float> second = volleyAngles(centre);
    ASSERT_EQ(first.size(), 10u);
    ASSERT_EQ(second.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(first[i], 30.0f * i, 0.5f);
        EXPECT_NEAR(second[i], 30.0f * i + 15.0f, 0.5f);
    }
    EXPECT_FLOAT_EQ(b.attack, b.atkSkill3Level);
}

TEST_F(Boss3Test, UnderThirtyFivePercentItVolleysWithoutARoar) {
    Boss3& b = spawnBoss(6, [](Boss3& boss) { boss.timerSkill3 = -100; });
    b.TakeDamage(hit(b.hp * 0.64f));
    frames(2);
    EXPECT_FALSE(b.canUsingSkill3);
    b.TakeDamage(hit(b.hp * 0.02f));
    frames(2);
    EXPECT_EQ(b.CurrentAnimation(), b.aniSkill3);
    b.TakeDamage(hit(1e7f));
    frames(2);
    EXPECT_EQ(level->coins, 1);
    EXPECT_EQ(events, (std::vector<EventID>{EventID::Quest, EventID::DailyQuest, EventID::LevelUp, EventID::SpawnWave}));
    ASSERT_TRUE(until([&] { return !b.object().activeInHierarchy(); }, 6.0f));
}

}  // namespace
}  // namespace fb::test
