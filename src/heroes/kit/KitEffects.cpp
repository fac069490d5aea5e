/*
 * Builds the particle pieces that hero templates share. The settings builders copy a common
 * preset, replace what a kit varies and return a plain value, which becomes a running system once
 * it is given to a ParticleSystem component. Hit bursts put that system and an AutoRecycle on the
 * pooled object itself, while heal bursts hang under the hero as children and leave their
 * references in the kit.
 */
#include "heroes/kit/KitEffects.h"

#include "core/art/ParticlePresets.h"
#include "heroes/kit/AutoRecycle.h"
#include "heroes/player/PlayerControl.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

Object& particleChild(Object& root, const char* name, const ParticleSettings& settings, Vec2 at, bool active) {
    Object& o = root.world().createObject(name, &root);
    o.addComponent<ParticleSystem>(settings);
    o.transform().setLocalPosition(at);
    o.setActive(active);
    return o;
}

ParticleSettings buffMotes(const BuffMotes& m) {
    // A copy of the preset: whatever BuffMotes doesn't name keeps the preset's value.
    ParticleSettings s = particles::risingMotes();
    s.radius = m.radius;
    s.spread = m.spread;
    s.speed = m.speed;
    s.rate = m.rate;
    s.size = m.size;
    s.startColor = m.startColor;
    s.endColor = m.endColor;
    return s;
}

ParticleSettings sparkRing(const SparkRing& r) {
    ParticleSettings s = particles::sparks();
    s.looping = true;
    // Without the preset's bursts the ring emits only at its steady rate.
    s.bursts.clear();
    s.rate = r.rate;
    s.radius = r.radius;
    s.spread = 360;
    s.speed = r.speed;
    s.lifetime = r.lifetime;
    s.startColor = r.startColor;
    s.endColor = r.endColor;
    return s;
}

namespace {

void hitBurst(Object& o, const ParticleSettings& s) {
    o.addComponent<ParticleSystem>(s);
    o.addComponent<AutoRecycle>().life = 0.4f;
}

}  // namespace

void buildHitBurst(Object& o) { hitBurst(o, particles::sparks()); }

void buildHitBurst(Object& o, Color start, Color end) {
    ParticleSettings s = particles::sparks();
    s.startColor = start;
    s.endColor = end;
    hitBurst(o, s);
}

void addHealBursts(Object& root, PlayerControl& kit, ParticleSettings (*burst)(Color)) {
    kit.hpItem = Ref<ParticleSystem>(
        particleChild(root, "hpItem", burst({0.4f, 1.0f, 0.5f, 1.0f}), {0, 0.8f}, true).getComponent<ParticleSystem>());
    // Placed 0.4 units above the heal's burst, so the two start at different heights when they
    // play together.
    kit.parHeal = Ref<ParticleSystem>(
        particleChild(root, "parHeal", burst({1.0f, 0.35f, 0.35f, 1.0f}), {0, 1.2f}, true).getComponent<ParticleSystem>());
}

void addHealBursts(Object& root, PlayerControl& kit) { addHealBursts(root, kit, particles::riseBurst); }

}  // namespace fb
