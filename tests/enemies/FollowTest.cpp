// The followers of the combat layer in a real world: the shaman's storm cloud (a
// FollowTarget from its template) and a homing FollowTarget2D.
#include "EnemyFixture.h"

#include "combat/follow/FollowTarget.h"
#include "combat/follow/FollowTarget2D.h"
#include "enemies/variants/Enemy6.h"

namespace fb::test {
namespace {

class FollowTest : public EnemyWorld {
protected:
    // The shaman's cloud at `at`, following the hero on behalf of `owner`.
    FollowTarget& cloud(Vec2 at, BaseCharacterController* owner) {
        Object& o = world.pool().spawn(enemyTemplates().enemy6Cloud, at);
        auto* f = o.getComponent<FollowTarget>();
        f->SetTarget(hero->object(), owner);
        return *f;
    }
};

// It appears, drifts over the hero at its height, strikes, and its lightning lands at the
// hero's feet and hurts the hero on its owner's behalf; then it rises away into the pool.
TEST_F(FollowTest, CloudDriftsOverTheHeroStrikesAndLeaves) {
    TestHero& h = spawnHero({0, 0});
    pinHero();
    auto& shaman = spawnEnemy<Enemy6>(EnemyType::enemy6, {12, 0});
    shaman.timeAttack = 1000;
    shaman.timerAttack = now();
    FollowTarget& c = cloud({6, 3}, &shaman);
    EXPECT_FALSE(c.isReady());  // appearing
    ASSERT_TRUE(until([&] { return c.isReady(); }, 1.0f));
    const float hpBefore = h.currentHP;
    const Template& bolt = enemyTemplates().enemy6Bolt;
    ASSERT_TRUE(until([&] { return !c.isReady(); }, 6.0f));  // over the hero: the strike
    const Vec2 over = c.transform().position();
    EXPECT_LT(std::fabs(over.x - h.transform().position().x), FollowTarget::kOverTarget);
    EXPECT_NEAR(over.y, h.transform().position().y + c.height, 0.5f);
    EXPECT_EQ(spawned(bolt), 0u);
    seconds(FollowTarget::kEffectDelay + 0.05f);
    ASSERT_EQ(spawned(bolt), 1u);
    ASSERT_TRUE(until([&] { return h.currentHP < hpBefore; }, 0.5f));
    EXPECT_EQ(h.enemyKill.get(), &shaman);
    ASSERT_TRUE(until([&] { return spawned(enemyTemplates().enemy6Cloud) == 0; }, 3.0f));
    EXPECT_GT(c.transform().position().y, over.y + 2.0f);  // it rose away first
    EXPECT_TRUE(until([&] { return spawned(bolt) == 0; }, 1.0f));
}

// With its target gone it stays where it is and does nothing until it has a new one.
TEST_F(FollowTest, CloudWithoutATargetWaits) {
    spawnHero({0, 0});
    FollowTarget& c = cloud({6, 3}, nullptr);
    ASSERT_TRUE(until([&] { return c.isReady(); }, 1.0f));
    world.pool().recycle(hero->object());
    const Vec2 at = c.transform().position();
    seconds(2);
    EXPECT_EQ(c.transform().position(), at);
    EXPECT_EQ(spawned(enemyTemplates().enemy6Bolt), 0u);
}

// A homing object flies along its heading, turns towards its target and goes back to the
// pool on reaching it.
TEST_F(FollowTest, HomingObjectTurnsTowardsItsTargetAndEndsThere) {
    spawnHero({0, 0});
    Template homing{"homing", [](Object& o) {
                        auto& f = o.addComponent<FollowTarget2D>();
                        f.MoveSpeed = 4;
                        f.RotateSpeed = 3;
                    }};
    Object& o = world.pool().spawn(homing, {6, 4});
    auto* f = o.getComponent<FollowTarget2D>();
    seconds(0.5f);
    EXPECT_EQ(o.transform().position(), (Vec2{6, 4}));  // nothing before it starts
    f->StartFollow(hero->object());
    const float d0 = (o.transform().position() - hero->transform().position()).length();
    seconds(0.5f);
    EXPECT_NE(o.transform().localAngle(), 0.0f);  // turning towards the hero, below and behind it
    ASSERT_TRUE(until([&] { return spawned(homing) == 0; }, 8.0f));
    EXPECT_LT((o.transform().position() - hero->transform().position()).length(), d0);
}

}  // namespace
}  // namespace fb::test
