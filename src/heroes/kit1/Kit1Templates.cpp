/*
 * Defines the pooled objects that kit 1 spawns. Each accessor holds a function-local static
 * Template whose lambda assembles the object, so callers share one instance and may keep its
 * address. The two projectiles go through buildProjectile and differ in box, look, hue and step.
 * What is fixed is set at build, while the owner and the flight are given by the hero each time a
 * shot is spawned.
 */
#include "heroes/kit1/Kit1Templates.h"

#include "combat/damage/BulletPlayer.h"
#include "combat/damage/DamageController.h"
#include "core/art/ParticlePresets.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "heroes/kit/KitEffects.h"
#include "heroes/kit1/Kit1Effects.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// A hero projectile: trigger box, damage source, flight and a sprite child.
void buildProjectile(Object& o, Vec2 box, ProjectileSprite::Look look, Color tint, float stepLength,
                     float stepTime) {
    o.setTag(Config::TAG_PLAYER_ATT);
    o.setLayer(kLayerPlayerAttack);
    // A trigger reports contacts without pushing the bodies it meets.
    o.addComponent<BoxCollider2D>(box).setTrigger(true);
    o.addComponent<DamageController>().typeChar = TypeCharacter::Actor;
    auto& bullet = o.addComponent<BulletPlayer>();
    bullet.distance = stepLength;
    bullet.timeMove = stepTime;
    // The address stays valid for as long as shots exist, because the accessor returns a static.
    bullet.boomb = &player1HitBurstTemplate();
    bullet.posYSpawnEffect = 0.9f;  // chest height of a standing enemy
    // Has to stay the first child: Player1Control::SpawnBullet reaches the sprite through child(0)
    // to fade it.
    auto& sprite = o.world().createObject("Sprite", &o).addComponent<ProjectileSprite>();
    sprite.look = look;
    sprite.tint = tint;
}

}  // namespace

const Template& player1WaveTemplate() {
    // 2 units per 0.15 s step: about 13 units a second.
    static const Template t{"Player1Wave", [](Object& o) {
                                // The 1.5 height covers the crescent's outer arc, which spans 2 x
                                // 0.75 x sin 70, about 1.41.
                                buildProjectile(o, {0.7f, 1.5f}, ProjectileSprite::Look::Wave,
                                                {0.55f, 0.85f, 1.0f, 1.0f}, 2.0f, 0.15f);
                            }};
    return t;
}

const Template& player1SwordTemplate() {
    // One 5-unit dive in 0.35 s.
    static const Template t{"Player1Sword", [](Object& o) {
                                // The box is long and thin along +x, the way the sword is drawn.
                                buildProjectile(o, {1.0f, 0.3f}, ProjectileSprite::Look::Sword,
                                                {1.0f, 0.85f, 0.45f, 1.0f}, 3.0f, 0.35f);
                            }};
    return t;
}

const Template& player1HitBurstTemplate() {
    // The one-argument overload keeps the preset's own colours.
    static const Template t{"Player1HitBurst", [](Object& o) { buildHitBurst(o); }};
    return t;
}

const Template& player1DarkBlastTemplate() {
    static const Template t{"Player1DarkBlast", [](Object& o) {
                                o.addComponent<DarkBlast>();
                                ParticleSettings dust = particles::dust();
                                dust.startColor = {0.25f, 0.1f, 0.3f, 0.7f};
                                // The start colour with alpha 0, so the puffs fade out without a
                                // shift of hue.
                                dust.endColor = {0.25f, 0.1f, 0.3f, 0.0f};
                                dust.bursts = {{0.0f, 12}};
                                dust.radius = 0.6f;
                                dust.spread = 100.0f;
                                // Raised so that the puffs rise from the ground, not under it.
                                Object& puffs = o.world().createObject("Puffs", &o);
                                puffs.transform().setLocalPosition({0, 0.45f});
                                puffs.addComponent<ParticleSystem>(dust);
                                // Longer than the blast's default 0.5 s, so the dust has 0.2 s
                                // more to settle after the ring is gone.
                                o.addComponent<AutoRecycle>().life = 0.7f;
                            }};
    return t;
}

}  // namespace fb
