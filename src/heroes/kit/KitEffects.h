// The small pieces every kit template builds its effects from.
#pragma once
#include "platform/base/Math.h"
#include "platform/particles/ParticleSettings.h"

namespace fb {

class Object;
class PlayerControl;

// A child of `root` carrying a particle system, at `at` in the hero's space, hidden unless
// `active`.
Object& particleChild(Object& root, const char* name, const ParticleSettings& settings, Vec2 at = {},
                      bool active = false);

// What a kit's buff motes change of `particles::risingMotes()`.
struct BuffMotes {
    float radius = 0.5f;       // of the disc they rise from
    float spread = 40;         // degrees of the cone round straight up
    FloatRange speed;
    float rate = 16;           // per second
    FloatRange size;
    Color startColor;
    Color endColor;
};
// The motes rising round the hero while the kit's buff lasts.
ParticleSettings buffMotes(const BuffMotes& m);

// What a kit's looping ring of sparks changes of `particles::sparks()`.
struct SparkRing {
    float rate = 40;           // per second
    float radius = 1;          // of the disc they fly out of, in every direction
    FloatRange speed;
    FloatRange lifetime;
    Color startColor;
    Color endColor;
};
// Sparks thrown out all round, looping while a skill lasts.
ParticleSettings sparkRing(const SparkRing& r);

// A pooled template's burst of hit sparks (`particles::sparks()`, in the kit's colours when
// given), back to the pool after 0.4 s.
void buildHitBurst(Object& o);
void buildHitBurst(Object& o, Color start, Color end);

// The hero's heal (`hpItem`, green) and life-steal (`parHeal`, red) bursts, hidden children
// of `root`; `burst` makes the settings of each from its colour.
void addHealBursts(Object& root, PlayerControl& kit, ParticleSettings (*burst)(Color));
// The same with the common rising sparkles (`particles::riseBurst`).
void addHealBursts(Object& root, PlayerControl& kit);

}  // namespace fb
