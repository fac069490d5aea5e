// Damage sources, the per-side record builders and the hero's contact rules.
#include "heroes/HeroFixture.h"

namespace fb::test {
namespace {

// Supplies the two halves of a hit, a damage source and its owning character. Some tests read the
// record straight from GetDamage, while others let a real contact deliver it, through strike or an
// overlapping trigger box.
class DamageTest : public HeroWorld {
protected:
    // A source owned by `owner`, on its own object.
    DamageController& source(BaseCharacterController* owner, TypeCharacter side, const char* tag = "AttackPlayer") {
        // The object gets no collider here, so its record is only obtained by calling GetDamage.
        // The owner may be null, which gives an owner-less source.
        Object& o = world.createObject("source");
        o.setTag(tag);
        auto& s = o.addComponent<DamageController>();
        s.typeChar = side;
        s.characterController = Ref<BaseCharacterController>(owner);
        return s;
    }
    // A bare character with just a side and an attack value, enough for a record to be built from;
    // the world owns it, and the caller holds a reference.
    BaseCharacterController& attacker(float attack, TypeCharacter side = TypeCharacter::Actor) {
        auto& c = world.createObject("attacker").addComponent<BaseCharacterController>();
        c.typeCharacter = side;
        c.attack = attack;
        return c;
    }
};

TEST_F(DamageTest, RecordIsBuiltFromTheAttackAtContact) {
    BaseCharacterController& a = attacker(30);
    DamageController& s = source(&a, TypeCharacter::Actor);
    // This first read at 30 matters: the 55 expected below then shows that the record is rebuilt
    // on each call rather than kept from the first.
    EXPECT_EQ(s.GetDamage().damage, 30);
    a.attack = 55;  // the next step began before this contact
    a.isDamageFall = true;
    DamageAttack d = s.GetDamage();
    EXPECT_EQ(d.damage, 55);
    EXPECT_TRUE(d.isFall);
    EXPECT_EQ(d.characterController.get(), &a);
}

TEST_F(DamageTest, NotDamageAndAutoShockHoldOnEveryHit) {
    BaseCharacterController& a = attacker(40, TypeCharacter::Enemy);
    DamageController& s = source(&a, TypeCharacter::Enemy);
    s.notDamage = s.isAutoShock = true;
    // Three rounds show that neither flag is used up by the first hit: the attack of 40 gives 0
    // damage and a shock each time.
    for (int i = 0; i < 3; ++i) {
        DamageAttack d = s.GetDamage();
        EXPECT_EQ(d.damage, 0);
        EXPECT_TRUE(d.isShock);
        EXPECT_TRUE(d.canHurt);  // the enemy side can always hurt
    }
}

TEST_F(DamageTest, SourcesWithoutAnOwnerBuildHarmlessRecords) {
    // Both sides are tried because an enemy record can otherwise always hurt; a missing owner has
    // to override that.
    for (TypeCharacter side : {TypeCharacter::Actor, TypeCharacter::Enemy}) {
        DamageAttack d = source(nullptr, side).GetDamage();
        EXPECT_EQ(d.damage, 0);
        EXPECT_FALSE(d.canHurt);
        EXPECT_FALSE(d.characterController);
    }
    EXPECT_FALSE(ActorGetDamage().GetDamage(nullptr).canHurt);
}

TEST_F(DamageTest, DamageOverTimeHitsOncePerBlink) {
    Dummy& d = spawnDummy({3, 0});
    BaseCharacterController& a = attacker(10);
    Object& zone = world.createObject("zone");
    zone.setTag("AttackPlayer");
    zone.setLayer(Layers::nameToLayer("PlayerAttack"));
    zone.transform().setLocalPosition({3, 1});
    // Kept inactive until its collider, owner and flag are in place, so the first contact happens
    // with the full set-up and starts the count at 0 s.
    zone.setActive(false);
    zone.addComponent<BoxCollider2D>(Vec2{2, 2}).setTrigger(true);
    auto& s = zone.addComponent<DamageController>();
    s.characterController = Ref<BaseCharacterController>(&a);
    s.isDamagePerTime = true;
    zone.setActive(true);
    // The fourth hit would fall at 1.8 s, so stopping at 1.5 s leaves 0.3 s of margin on either
    // side.
    seconds(1.5f);
    EXPECT_EQ(d.taken.size(), 3u);  // at 0, 0.6 and 1.2 s
}

TEST_F(DamageTest, ReverseBoosterSplitsTheHitWithItsSender) {
    // Must be set before spawnHero, because boosters are read and used up while the hero loads.
    Preferences::global().setInt("Skill4use", 2);
    TestKit& h = spawnHero();
    ASSERT_TRUE(h.usingBooster(4));
    Dummy& d = spawnDummy({1, 0}, 100);
    const float before = h.currentHP;
    strike(d);
    // Of the 100, the hero loses 25 and the sender receives 25; the other 50 reaches neither.
    EXPECT_FLOAT_EQ(before - h.currentHP, 25);
    ASSERT_EQ(d.taken.size(), 1u);
    EXPECT_FLOAT_EQ(d.taken[0].damage, 25);
}

TEST_F(DamageTest, ReflectSendsHalfBackEvenWhenProtected) {
    TestKit& h = spawnHero();
    Dummy& d = spawnDummy({1, 0}, 100);
    h.setReflect(true);
    for (bool protect : {false, true}) {
        h.isProtect = protect;
        const float before = h.currentHP;
        // Emptied each round so that the size check counts this strike's reflection alone.
        d.taken.clear();
        strike(d);
        EXPECT_EQ(h.currentHP, before) << protect;
        ASSERT_EQ(d.taken.size(), 1u) << protect;
        EXPECT_FLOAT_EQ(d.taken[0].damage, 50) << protect;
    }
}

TEST_F(DamageTest, ProtectionStopsHitsWithoutReflect) {
    TestKit& h = spawnHero();
    Dummy& d = spawnDummy({1, 0}, 100);
    h.isProtectByItem = true;
    const float before = h.currentHP;
    strike(d);
    EXPECT_EQ(h.currentHP, before);
    h.isProtectByItem = false;
    // The same strike now costs the full 100, which shows that the flag, not a missed contact,
    // kept the hit points unchanged before.
    strike(d);
    EXPECT_FLOAT_EQ(before - h.currentHP, 100);
    EXPECT_EQ(h.enemyKill.get(), &d);
}

TEST_F(DamageTest, ReverseAndReflectWithoutASenderAreHarmless) {
    // With the booster and reflect both on, each way of sending damage back meets a record that
    // has no sender.
    Preferences::global().setInt("Skill4use", 2);
    TestKit& h = spawnHero();
    h.setReflect(true);
    Object& o = world.createObject("orphan");
    o.setTag("AttackEnemy");
    o.setLayer(Layers::nameToLayer("EnemyAttack"));
    o.transform().setLocalPosition(h.transform().position() + Vec2{0, 1});
    o.addComponent<BoxCollider2D>(Vec2{2, 2}).setTrigger(true);
    o.addComponent<DamageController>().typeChar = TypeCharacter::Enemy;
    const float before = h.currentHP;
    frames(3);
    EXPECT_EQ(h.currentHP, before);
    h.setReflect(false);
    // A frame switched off ends the overlap, so switching back on makes a new contact, this time
    // with reflect off and only the booster left.
    o.setActive(false);
    frames(1);
    o.setActive(true);
    frames(3);
    EXPECT_EQ(h.currentHP, before);  // an owner-less record cannot hurt
}

}  // namespace
}  // namespace fb::test
