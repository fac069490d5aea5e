// Kit 2's guard: hits go back to their senders at half strength and cost the hero nothing,
// free enemy projectiles vanish on it, it holds timeSkill2 + 1 s after its animation, and
// a grab, a stun or a respawn ends it (and the whirl) at once.
#include "Kit2Fixture.h"

namespace fb::test {
namespace {

class Kit2GuardTest : public Kit2World {
protected:
    // Raises the guard and waits for its animation to end.
    void raiseGuard(const Ref<Player2Probe>& h) {
        useSkillType(1);
        ASSERT_TRUE(h->isSkill);
        ASSERT_TRUE(waitFor([&] { return h->isGuarding(); }, 1));
        ASSERT_TRUE(waitFor([&] { return !h->isSkill; }, 2));
    }
};

TEST_F(Kit2GuardTest, AHitOfAHundredCostsTheSenderFiftyAndTheHeroNothing) {
    auto h = spawnPlayer2();
    Ref<Dummy> foe(&spawnDummy(h->transform().position() + Vec2{1.2f, 0}, 100));
    raiseGuard(h);
    EXPECT_TRUE(h->isProtect);
    EXPECT_TRUE(h->isReflecting());
    EXPECT_TRUE(h->effectSkill2->activeSelf());
    const float hp = h->currentHP;
    strike(*foe);
    ASSERT_EQ(foe->taken.size(), 1u);
    EXPECT_FLOAT_EQ(foe->taken[0].damage, 50);
    EXPECT_FLOAT_EQ(h->currentHP, hp);
}

TEST_F(Kit2GuardTest, AFreeProjectileVanishesOnTheGuardAnEnemysHitboxDoesNot) {
    auto h = spawnPlayer2();
    Ref<Dummy> foe(&spawnDummy(h->transform().position() + Vec2{0.8f, 0}, 100));
    raiseGuard(h);
    Ref<Object> shot = enemyShot(h->transform().position() + Vec2{0.9f, 1.0f});
    frames(3);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_GE(live(player2GuardSparkTemplate()), 1u);
    Ref<Object> hitbox(foe->object().findChild("EnemyHitbox"));
    hitbox->setActive(true);
    frames(3);
    EXPECT_TRUE(hitbox->activeSelf());  // under an enemy: not the guard's to take
    EXPECT_TRUE(foe->object().activeSelf());
    hitbox->setActive(false);
}

TEST_F(Kit2GuardTest, TheGuardHoldsItsTimeAndASecondOfBlinksThenEveryFlagIsClear) {
    auto h = spawnPlayer2();
    raiseGuard(h);  // the animation is over now
    seconds(h->timeSkill2 + 0.8f);
    EXPECT_TRUE(h->isGuarding());
    EXPECT_TRUE(h->isProtect);
    seconds(0.4f);
    EXPECT_FALSE(h->isGuarding());
    EXPECT_FALSE(h->isProtect);
    EXPECT_FALSE(h->isReflecting());
    EXPECT_FALSE(h->effectSkill2->activeSelf());
    // A hit lands again.
    Ref<Dummy> foe(&spawnDummy(h->transform().position() + Vec2{1.2f, 0}, 100));
    const float hp = h->currentHP;
    strike(*foe);
    EXPECT_FLOAT_EQ(hp - h->currentHP, 100);
}

// A grab mid-guard (during its animation or after it) or mid-whirl turns everything
// off, and the kit takes the next skill.
TEST_F(Kit2GuardTest, AGrabMidGuardOrMidWhirlTurnsEverythingOff) {
    struct Case {
        const char* name;
        int skillType;
        float after;  // seconds into the skill
    } cases[] = {
        {"during the guard's animation", 1, 0.25f},
        {"while the guard holds", 1, 1.2f},
        {"mid-whirl", 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = spawnPlayer2();
        useSkillType(c.skillType);
        ASSERT_TRUE(h->isSkill);
        seconds(c.after);
        h->Catch(0.5f);
        EXPECT_FALSE(h->isSkill);
        EXPECT_FALSE(h->isAttacking);
        EXPECT_FALSE(h->isGuarding());
        EXPECT_FALSE(h->isProtect);
        EXPECT_FALSE(h->isReflecting());
        EXPECT_FALSE(h->effectSkill2->activeSelf());
        EXPECT_FALSE(h->isWhirling());
        EXPECT_FALSE(h->triggerAtt[0]->activeSelf());
        EXPECT_FALSE(h->effectSkill1->activeSelf());
        seconds(1.0f);
        EXPECT_FALSE(h->isProtect);  // no late guard timer
        useSkillType(3);
        EXPECT_TRUE(h->isSkill);
        seconds(1.5f);
        world.destroy(h->object());
        frames(1);
    }
}

TEST_F(Kit2GuardTest, ARespawnMidGuardLeavesNoProtectionBehind) {
    auto h = spawnPlayer2();
    useSkillType(1);
    ASSERT_TRUE(waitFor([&] { return h->isGuarding(); }, 1));
    ASSERT_TRUE(h->isProtect);
    world.pool().recycle(h->object());
    EXPECT_FALSE(h->isProtect);
    EXPECT_FALSE(h->isReflecting());
    Object& again = world.pool().spawn(probeTemplate, {0, 0});
    ASSERT_EQ(again.getComponent<Player2Probe>(), h.get());
    EXPECT_FALSE(h->isProtect);
    EXPECT_FALSE(h->isGuarding());
    EXPECT_FALSE(h->effectSkill2->activeSelf());
}

}  // namespace
}  // namespace fb::test
