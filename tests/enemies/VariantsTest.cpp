// The enemy kinds beyond the orc and the caster, each from its real template: a world run
// per kind (approach, its own attack on the hero, hits, death, drop, back to the pool and
// out again), the seeded chances of their choices, and the faults they once had.
#include "EnemyFixture.h"

#include "enemies/variants/Enemy3.h"
#include "enemies/variants/Enemy4.h"

namespace fb::test {
namespace {

class VariantsTest : public EnemyWorld {
protected:
    // Records the animations the enemy's figure starts.
    std::vector<std::string>& watch(EnemyControl& e) {
        started.clear();
        e.ani()->listen(e, AnimationEventType::Start,
                        [this](const AnimationNotification& n) { started.push_back(n.entry->animationName()); });
        return started;
    }
    bool saw(const std::string& anim) const { return std::find(started.begin(), started.end(), anim) != started.end(); }
    float distanceX(EnemyControl& e) const {
        return std::fabs(e.transform().position().x - hero->transform().position().x);
    }

    std::vector<std::string> started;
};

// ---------------------------------------------------------------- a life per kind

struct KindCase {
    EnemyType type;
    const char* strike;  // an animation only this kind's own attack plays
    void (*prepare)(EnemyControl&);
};

void noPreparation(EnemyControl&) {}
// The shellback's first approach never charges; this one has rolled the dice already.
void chargeOnTheWayIn(EnemyControl& e) {
    auto& e4 = static_cast<Enemy4&>(e);
    e4.randValue = 1;
    e4.timerSkill = -100;
}

const KindCase kKinds[] = {
    {EnemyType::enemy3, "attack_down", noPreparation},
    {EnemyType::enemy4, "skill4", chargeOnTheWayIn},
};

TEST_F(VariantsTest, EachKindApproachesStrikesWithItsOwnMovesDiesAndComesBackFromThePool) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(enemyTypeName(k.type));
        TestHero& h = spawnHero({0, 0});
        pinHero();
        auto& e = spawnEnemy(k.type, {8, 0});
        k.prepare(e);
        watch(e);
        const float hpBefore = h.currentHP;
        ASSERT_TRUE(until([&] { return distanceX(e) < 3.0f; }, 8.0f));  // walks (or rolls) in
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

        auto& again = spawnEnemy(k.type, {6, 0});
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

// ---------------------------------------------------------------- mends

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
