/*
 * Draws a system's live particles with one shared layer, order and blend mode, set once before the
 * loop. Colour and size come from each particle's share of life passed.
 */
#include "platform/draw/Painter.h"
#include "platform/draw/PaintKit.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Object.h"

namespace fb {

void ParticleSystem::draw(Painter& painter) {
    if (particles_.empty()) return;
    const ParticleSettings& s = settings;
    painter.setSpace(Space::World);
    painter.setLayer(s.sortingLayer);
    painter.setOrder(s.order);
    painter.setBlend(s.blend);
    // Local positions are relative to the emitter, so its matrix carries them into the world.
    if (s.space == SimulationSpace::Local) painter.setTransform(transform().worldMatrix());
    for (const Particle& p : particles_) {
        float t = p.life01();
        Color c = lerp(s.startColor, s.endColor, t);
        // Size is a diameter, hence the half: 0.2 at birth gives a radius of 0.1.
        float radius = p.size * lerp(1.0f, s.endSize, t) * 0.5f;
        if (c.a <= 0.002f || radius <= 0.0f) continue;
        switch (s.look) {
            case ParticleLook::Dot: painter.fillCircle(p.position, radius, Paint::solid(c)); break;
            case ParticleLook::Glow: painter.glow(p.position, radius, c); break;
            case ParticleLook::Streak:
                // The tail trails behind the motion: speed 2 with streak 0.05 draws 0.1 units.
                painter.line(p.position - p.velocity * s.streak, p.position, radius * 2.0f, Paint::solid(c));
                break;
            case ParticleLook::Sparkle: sprites::sparkle(painter, p.position, radius, c); break;
        }
    }
}

}  // namespace fb
