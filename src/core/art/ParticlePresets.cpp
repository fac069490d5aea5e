/*
 * Builds ready-made ParticleSettings values. Each function starts from a default struct or from
 * another preset, overwrites some fields and returns the result by value, so a caller can change
 * its copy without affecting later calls. Burst effects set the rate to zero and list timed
 * bursts, while the looping glow emits at a steady rate. Edits to coinSparkle or glow also reach
 * riseBurst or risingMotes, which start from them.
 */
#include "core/art/ParticlePresets.h"

namespace fb::particles {

ParticleSettings sparks() {
    ParticleSettings s;
    s.duration = 0.2f;
    s.rate = 0.0f;
    s.bursts = {{0.0f, 14}};
    s.maxParticles = 40;
    s.lifetime = {0.12f, 0.3f};
    s.speed = {5.0f, 11.0f};
    s.spread = 360.0f;
    s.size = {0.05f, 0.1f};
    s.endSize = 0.4f;
    s.startColor = {1.0f, 0.95f, 0.7f, 1.0f};
    s.endColor = {1.0f, 0.45f, 0.1f, 0.0f};
    s.drag = 0.9f;
    s.look = ParticleLook::Streak;
    s.blend = BlendMode::Additive;
    s.streak = 0.03f;
    return s;
}

ParticleSettings dust() {
    ParticleSettings s;
    s.duration = 0.3f;
    s.rate = 0.0f;
    s.bursts = {{0.0f, 6}};
    s.maxParticles = 24;
    s.lifetime = {0.4f, 0.7f};
    s.speed = {0.4f, 1.2f};
    s.direction = 90.0f;
    s.spread = 150.0f;
    s.radius = 0.2f;
    s.size = {0.25f, 0.45f};
    s.endSize = 2.2f;
    s.startColor = {0.78f, 0.72f, 0.64f, 0.55f};
    s.endColor = {0.78f, 0.72f, 0.64f, 0.0f};
    // A positive y lifts the puff, unlike the negative y that pulls blood down.
    s.gravity = {0.0f, 0.6f};
    s.drag = 0.8f;
    return s;
}

ParticleSettings blood() {
    ParticleSettings s;
    s.duration = 0.15f;
    s.rate = 0.0f;
    s.bursts = {{0.0f, 16}};
    s.maxParticles = 48;
    s.lifetime = {0.45f, 0.8f};
    s.speed = {2.5f, 6.0f};
    s.direction = 70.0f;
    s.spread = 110.0f;
    s.size = {0.07f, 0.16f};
    s.endSize = 0.7f;
    s.startColor = {0.75f, 0.02f, 0.04f, 1.0f};
    s.endColor = {0.35f, 0.0f, 0.02f, 0.0f};
    s.gravity = {0.0f, -18.0f};
    return s;
}

ParticleSettings glow() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.rate = 8.0f;
    // At 8 particles a second living up to 1.4 s, about 11 are alive at once, well under this cap.
    s.maxParticles = 24;
    s.lifetime = {0.8f, 1.4f};
    s.speed = {0.1f, 0.4f};
    s.radius = 0.5f;
    s.size = {0.3f, 0.7f};
    s.endSize = 0.3f;
    s.startColor = {0.55f, 0.85f, 1.0f, 0.8f};
    s.endColor = {0.3f, 0.5f, 1.0f, 0.0f};
    s.look = ParticleLook::Glow;
    s.blend = BlendMode::Additive;
    return s;
}

ParticleSettings coinSparkle() {
    ParticleSettings s;
    s.duration = 0.25f;
    s.rate = 0.0f;
    // The second burst, at 0.1 s, falls inside the 0.25 s duration; together they emit 16
    // particles, half the cap.
    s.bursts = {{0.0f, 10}, {0.1f, 6}};
    s.maxParticles = 32;
    s.lifetime = {0.35f, 0.7f};
    s.speed = {2.0f, 5.0f};
    s.direction = 90.0f;
    s.spread = 160.0f;
    s.size = {0.12f, 0.24f};
    s.endSize = 0.2f;
    s.startColor = {1.0f, 0.93f, 0.45f, 1.0f};
    s.endColor = {1.0f, 0.7f, 0.15f, 0.0f};
    s.gravity = {0.0f, -9.0f};
    s.look = ParticleLook::Sparkle;
    s.blend = BlendMode::Additive;
    return s;
}

ParticleSettings riseBurst(Color c) {
    ParticleSettings s = coinSparkle();
    s.playOnAwake = false;
    s.direction = 90;
    s.spread = 60;
    s.radius = 0.4f;
    s.gravity = {0, 1.5f};
    s.startColor = c;
    // Keeping the RGB of `c` and dropping only alpha makes the sparkles fade without shifting hue.
    s.endColor = {c.r, c.g, c.b, 0};
    return s;
}

ParticleSettings risingMotes() {
    // The rate of 8 and the cap of 24 come from glow, so a caller that raises the rate must watch
    // the cap too.
    ParticleSettings s = glow();
    s.looping = true;
    s.space = SimulationSpace::Local;
    s.direction = 90;
    s.lifetime = {0.6f, 1.0f};
    s.look = ParticleLook::Sparkle;
    return s;
}

}  // namespace fb::particles
