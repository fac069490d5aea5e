// A particle emitter on a scene object. It plays its settings' cycle (rate and bursts),
// moves and ages its particles each frame, and draws them through the drawing kit.
// Deterministic: every random draw comes from its own seeded fb::Random.
#pragma once
#include <functional>
#include <vector>

#include "platform/base/Random.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/render/Drawable.h"

namespace fb {

struct Particle {
    Vec2 position;   // world (or local, for a local-space system)
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;  // at birth
    float life01() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Drawable {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings);

    ParticleSettings settings;
    // The last particle of a finished (not looping) play died.
    std::function<void()> onFinished;

    // Starts the cycle (continues a paused one; nothing while already playing).
    void play();
    // Clears the particles and starts the cycle from its beginning.
    void restart();
    // Ends emission; the particles alive live on unless `clear`.
    void stop(bool clear = false);
    // Turns emission on or off without stopping the cycle.
    void setEmission(bool on) { emission_ = on; }
    bool emission() const { return emission_; }
    // Emits `count` particles now (within the limit).
    void emit(int count);
    void clear() { particles_.clear(); }

    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    float cycleTime() const { return time_; }

    // Advances by `dt` seconds (the frame update calls it with the frame time).
    void simulate(float dt);

    void onCreated() override;
    void onActivated() override;
    void onUpdate() override;
    void draw(Painter& painter) override;

private:
    int limit() const;
    void spawnOne();
    void emitDue(float from, float to);

    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emission_ = true;
    float time_ = 0.0f;          // seconds into the current cycle
    float rateCarry_ = 0.0f;     // fraction of a particle owed by the rate
    bool finishedSent_ = true;   // onFinished already called for the last play
};

}  // namespace fb
