// The small components attacks leave in the level (combat/effects), in a real world with
// the game's layers: the ice bursts of a hero skill, a trap that goes off on touch, and a
// shield that swallows hero projectiles.
#include "EnemyFixture.h"

#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "combat/effects/CollistionEnemy.h"
#include "combat/effects/EffectIce.h"
#include "combat/effects/TriggerEnemy.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"

namespace fb::test {
namespace {

class EffectsTest : public EnemyWorld {
protected:
    // A kinematic trigger box at `at` on `layer` with `tag`.
    Object& zone(const char* name, Vec2 at, Vec2 size, int layer, const char* tag = "Untagged", Object* parent = nullptr) {
        Object& o = world.createObject(name, parent);
        o.transform().setPosition(at);
        o.setLayer(layer);
        o.setTag(tag);
        if (!parent) o.addComponent<Rigidbody2D>(BodyType::Kinematic);
        o.addComponent<BoxCollider2D>(size).setTrigger(true);
        return o;
    }
    static void zoneOn(Object& o, Vec2 size, int layer, const char* tag) {
        o.setLayer(layer);
        o.setTag(tag);
        o.addComponent<Rigidbody2D>(BodyType::Kinematic);
        o.addComponent<BoxCollider2D>(size).setTrigger(true);
    }
};

// Every enemy or boss it touches gets a burst under it, four at most per appearance, hitting
// for the caster; other layers get none; a new appearance starts the count again.
TEST_F(EffectsTest, IceBurstsUnderAtMostFourEnemiesPerAppearance) {
    spawnHero({-10, 0});
    static Template burst{"burst", [](Object& o) {
                              o.addComponent<DamageController>();
                              o.addComponent<EffectSkill>();
                          }};
    Template ice{"ice", [](Object& o) {
                     zoneOn(o, {12, 2}, kLayerPlayerAttack, Config::TAG_PLAYER_ATT);
                     o.addComponent<DamageController>();
                     auto& e = o.addComponent<EffectIce>();
                     e.effect = &burst;
                     e.posY = 0.25f;
                 }};
    zone("boss", {-4, 0}, {1, 2}, kLayerBoss);
    for (int i = 0; i < 5; ++i) zone("enemy", {-2.0f + 1.5f * float(i), 0}, {1, 2}, kLayerEnemy);
    zone("ground", {0, -0.5f}, {12, 1}, kLayerLand);
    Object& cast = world.pool().spawn(ice, {0, 0.5f});
    cast.getComponent<DamageController>()->characterController = Ref<BaseCharacterController>(hero);
    frames(2);
    ASSERT_EQ(spawned(burst), size_t(EffectIce::kMaxBursts));
    // Each under an enemy, at the effect's own height plus posY, hitting for the hero.
    int underEnemies = 0;
    for (Object* o : world.roots()) {
        if (o->name() != "burst" || !o->activeInHierarchy()) continue;
        const Vec2 p = o->transform().position();
        EXPECT_FLOAT_EQ(p.y, 0.75f);
        underEnemies += std::fabs(std::remainder(p.x + 2.0f, 1.5f)) < 1e-4f || std::fabs(p.x + 4.0f) < 1e-4f;
        EXPECT_EQ(o->getComponent<DamageController>()->characterController.get(), hero.get());
    }
    EXPECT_EQ(underEnemies, EffectIce::kMaxBursts);
    world.pool().recycleAll(burst);
    world.pool().recycle(cast);
    frames(1);
    Object& again = world.pool().spawn(ice, {0, 0.5f});
    EXPECT_EQ(&again, &cast);
    frames(2);
    EXPECT_EQ(spawned(burst), size_t(EffectIce::kMaxBursts));
}

// It goes off for its target tag only: what it leaves appears where it was, and it is gone.
TEST_F(EffectsTest, TrapGoesOffOnItsTargetOnly) {
    spawnHero({0, 0});
    static Template left{"left", [](Object&) {}};
    Template trap{"trap", [](Object& o) {
                      zoneOn(o, {1, 1}, kLayerEnemyAttack, Config::TAG_ATK_ENEMY);
                      auto& t = o.addComponent<TriggerEnemy>();
                      t.tagTarget = Config::TAG_PLAYER;
                      t.eff = &left;
                  }};
    Object& far = world.pool().spawn(trap, {6, 0.5f});
    zone("enemy", {6, 0.5f}, {1, 1}, kLayerPlayer, Config::TAG_ENEMY);  // the wrong tag
    frames(2);
    EXPECT_TRUE(far.activeInHierarchy());
    EXPECT_EQ(spawned(left), 0u);
    Object& near = world.pool().spawn(trap, {0, 0.8f});
    frames(2);
    EXPECT_FALSE(near.activeInHierarchy());
    ASSERT_EQ(spawned(left), 1u);
    for (Object* o : world.roots()) {
        if (o->name() == "left" && o->activeInHierarchy()) {
            EXPECT_EQ(o->transform().position(), (Vec2{0, 0.8f}));
        }
    }
}

// The shield takes a free-flying hero projectile back to the pool but leaves alone a hitbox
// the hero carries as its child, tagged the same.
TEST_F(EffectsTest, ShieldSwallowsFreeProjectilesNotTheHerosHitboxes) {
    TestHero& h = spawnHero({0, 0});
    pinHero();
    Object& shield = zone("shield", {1.5f, 1}, {1, 2}, kLayerEnemy);
    shield.addComponent<CollistionEnemy>();
    Object& hitbox = zone("sword", {1.5f, 1}, {1, 1}, kLayerPlayerAttack, Config::TAG_PLAYER_ATT, &h.object());
    Ref<Object> kept(&hitbox);
    Template arrow{"arrow", [](Object& o) { zoneOn(o, {0.6f, 0.2f}, kLayerPlayerAttack, Config::TAG_PLAYER_ATT); }};
    world.pool().spawn(arrow, {1.5f, 1});
    frames(2);
    EXPECT_EQ(spawned(arrow), 0u);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->activeInHierarchy());
}

}  // namespace
}  // namespace fb::test
