// What a particle system emits and how its particles live: timing, emission, motion,
// size and colour over life, look and limits. Units are world units and seconds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/draw/Mesh.h"

namespace fb {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// A number of particles emitted at once, `time` seconds into each cycle.
struct Burst {
    float time = 0.0f;
    int count = 10;
};

enum class SimulationSpace {
    World,  // particles stay where they were emitted when the emitter moves
    Local,  // particles move with the emitter
};

enum class ParticleLook {
    Dot,      // a filled circle
    Glow,     // a soft light, fading to nothing at its edge
    Streak,   // a line along the velocity (sparks)
    Sparkle,  // a four-pointed star with a glow
};

struct ParticleSettings {
    // Timing.
    float duration = 1.0f;     // seconds of one emission cycle
    bool looping = false;      // start the cycle again instead of ending
    bool playOnAwake = true;   // play when the object becomes active
    bool useRealTime = false;  // ignore the time scale (effects on a paused screen)

    // Emission.
    float rate = 10.0f;          // particles per second during the cycle
    std::vector<Burst> bursts;
    int maxParticles = 100;      // alive at once; emission waits while full

    // Birth.
    FloatRange lifetime = {0.5f, 1.0f};
    FloatRange speed = {1.0f, 2.0f};
    float direction = 90.0f;     // degrees: 0 along +x, 90 along +y (up in the world)
    float spread = 360.0f;       // full angle of the cone of directions
    float radius = 0.0f;         // emitted from a disc of this radius around the emitter
    FloatRange size = {0.1f, 0.2f};  // diameter at birth
    float endSize = 1.0f;        // size multiplier at the end of life
    Color startColor = {1, 1, 1, 1};
    Color endColor = {1, 1, 1, 0};

    // Motion.
    Vec2 gravity = {};           // units per second², added to the velocity
    float drag = 0.0f;           // share of the velocity lost per second (0..1 per s)
    SimulationSpace space = SimulationSpace::World;

    // Look.
    ParticleLook look = ParticleLook::Dot;
    BlendMode blend = BlendMode::Alpha;
    float streak = 0.05f;        // Streak length in seconds of velocity
    std::string sortingLayer = "Effect";
    int order = 0;

    uint64_t seed = 0;           // 0: drawn from Random::global() when the system is made
};

// No system keeps more than this many particles, whatever its settings say.
constexpr int kParticleHardLimit = 2000;

}  // namespace fb
