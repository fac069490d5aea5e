// The combatant base: animation requests, facing, hit subtraction, outgoing records.
#include "heroes/HeroFixture.h"

namespace fb::test {
namespace {

class BaseTest : public HeroWorld {};

// Records the animations that complete on its figure.
class Listener : public BaseCharacterController {
public:
    std::vector<std::string> completed;

protected:
    // It adds the name without calling the base handler, so the list holds just what the figure
    // reported, in order.
    void State_Complete(const TrackEntry& e) override { completed.push_back(e.animationName()); }
};

// A prewarmed pool instance goes back to the pool before its first frame, so it never
// starts: it must still hear its figure once it is spawned for real.
TEST_F(BaseTest, PrewarmedCharacterHearsItsAnimationsEnd) {
    auto build = [](Object& o) {
        auto& c = o.addComponent<Listener>();
        auto& f = o.world().createObject("Figure", &o).addComponent<SkeletonAnimation>();
        f.load("skeletons/player1");
        c.setAni(&f);
    };
    Template fresh{"Fresh", build}, prewarmed{"Prewarmed", build};
    // Only the second template passes through the pool beforehand; the fresh one is the control
    // that shows the same build works without prewarming.
    world.pool().prewarm(prewarmed, 1);
    for (const Template* t : {&fresh, &prewarmed}) {
        auto& c = *world.pool().spawn(*t, {0, 0}).getComponent<Listener>();
        // One frame lets the spawned character start before an animation is asked of it.
        frames(1);
        c.SetAnimation("attack1");
        seconds(c.ani()->animationDuration("attack1") + 0.1f);
        // The whole list is compared, so a missed completion fails, and so does a character that
        // hears its figure twice and records two entries.
        EXPECT_EQ(c.completed, std::vector<std::string>{"attack1"}) << t->name;
    }
}

TEST_F(BaseTest, LoopingAnimationAskedTwiceStartsOnce) {
    TestKit& h = spawnHero();
    h.canChangeAni = false;  // no idle/run logic in between
    h.started.clear();
    h.SetAnimation("run", true, true, 0.1f);
    auto first = h.ani()->state()->current(0);
    frames(10);
    h.SetAnimation("run", false, false, 0.1f);  // same name: nothing changes, loop flag kept
    // The track entry itself is compared: a restart would put a new entry on track 0 even though
    // the name stayed "run".
    EXPECT_EQ(h.ani()->state()->current(0), first);
    EXPECT_TRUE(first->loop());
    EXPECT_EQ(std::count(h.started.begin(), h.started.end(), "run"), 1);
}

TEST_F(BaseTest, OneShotRequestRestartsThePlayingAnimation) {
    TestKit& h = spawnHero();
    h.SetAnimation("attack1");
    frames(10);
    // Ten frames are about 0.17 s; without this check a clock that had not moved would pass for a
    // restart below.
    ASSERT_GT(h.ani()->state()->current(0)->trackTime(), 0.1f);
    h.SetAnimation("attack1");
    // No frame runs between the request and this check, so a restarted animation stands at exactly
    // 0.
    EXPECT_EQ(h.ani()->state()->current(0)->trackTime(), 0.0f);
    EXPECT_EQ(h.CurrentAnimation(), "attack1");
    h.SetAnimation("");  // a missing name does nothing
    EXPECT_EQ(h.CurrentAnimation(), "attack1");
}

TEST_F(BaseTest, FacingIsAVerticalAxisTurnThatChildrenFollow) {
    TestKit& h = spawnHero();
    const float healX = h.posCallEffectSkill[0]->transform().position().x - h.transform().position().x;
    h.FlipCharacter(true);
    // The second identical call must change nothing: the argument sets the facing, it does not
    // toggle it.
    h.FlipCharacter(true);
    EXPECT_TRUE(h.isFlipChar);
    EXPECT_TRUE(h.transform().flipped());
    EXPECT_EQ(h.transform().localScale().x, 1.0f);  // never a negative scale
    // The child's offset is mirrored about the hero: one 0.5 to the right ends 0.5 to the left.
    EXPECT_NEAR(h.posCallEffectSkill[0]->transform().position().x - h.transform().position().x, -healX, 1e-4f);
    h.FlipCharacter(false);
    EXPECT_FALSE(h.transform().flipped());
}

TEST_F(BaseTest, HitsNeverLeaveNegativeHitPoints) {
    struct Case { float hp, damage, left; bool dead; };
    // One hit just short of lethal, one exactly lethal, and one of 250 that would leave -150 but
    // stops at 0.
    for (Case c : {Case{100, 99, 1, false}, Case{100, 100, 0, true}, Case{100, 250, 0, true}}) {
        BaseCharacterController& b = world.createObject("c").addComponent<BaseCharacterController>();
        b.hp = b.currentHP = c.hp;
        DamageAttack d;
        d.damage = c.damage;
        b.TakeDamage(d);
        EXPECT_EQ(b.currentHP, c.left) << c.damage;
        EXPECT_EQ(b.isDead, c.dead) << c.damage;
    }
}

TEST_F(BaseTest, OutgoingRecordCopiesTheCurrentAttack) {
    BaseCharacterController& b = world.createObject("c").addComponent<BaseCharacterController>();
    b.attack = 40;
    b.attackMagic = 90;
    b.isDamagePush = b.isShock = b.isCrit = true;
    b.timeShock = 1.5f;
    DamageAttack normal = b.GetDamageAttack(10);
    // A normal blow is attack plus bonus, 40 + 10; attackMagic plays no part until isSkill is set.
    EXPECT_EQ(normal.damage, 50);
    EXPECT_TRUE(normal.isPushBack && normal.isShock && normal.isCrit);
    EXPECT_EQ(normal.timeShock, 1.5f);
    EXPECT_FALSE(normal.canHurt);
    // The base leaves the striker empty; a class that wants to be known fills it in its override,
    // as Dummy does.
    EXPECT_FALSE(normal.characterController);
    b.isSkill = true;
    EXPECT_EQ(b.GetDamageAttack(1000).damage, 90);  // skills ignore the bonus
}

TEST_F(BaseTest, PercentHpRoundsUpToWholePercent) {
    BaseCharacterController& b = world.createObject("c").addComponent<BaseCharacterController>();
    b.hp = 100;
    b.currentHP = 33.3f;
    // 33.3 of 100 is 33.3 percent, which rounds up to 34 and comes back as the fraction 0.34.
    EXPECT_FLOAT_EQ(b.GetPercentHp(), 0.34f);
    b.currentHP = 100;
    EXPECT_FLOAT_EQ(b.GetPercentHp(), 1.0f);
}

}  // namespace
}  // namespace fb::test
