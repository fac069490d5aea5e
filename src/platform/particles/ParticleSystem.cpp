/*
 * Plays an emission cycle and carries its particles from birth to death. Each onUpdate hands the
 * frame time to simulate, which ages and moves the living particles, drops the expired ones, then
 * runs the cycle through emitDue, emit and spawnOne. New particles are added after the move, so
 * they keep age 0 until the next call. time_ and rateCarry_ hold the place in the cycle, and
 * finishedSent_ limits onFinished to one call per play.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"

namespace fb {

namespace {
constexpr float kMinDuration = 0.01f;  // a zero-length cycle still advances
}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

void ParticleSystem::onCreated() {
    random_.setSeed(settings.seed != 0 ? settings.seed : Random::global().next());
}

void ParticleSystem::onActivated() {
    if (settings.playOnAwake) restart();
}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    finishedSent_ = false;
}

void ParticleSystem::restart() {
    particles_.clear();
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    // play() returns early while playing_ is set, so it is cleared first.
    playing_ = false;
    play();
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    if (clearParticles) particles_.clear();
}

int ParticleSystem::limit() const { return std::clamp(settings.maxParticles, 0, kParticleHardLimit); }

void ParticleSystem::emit(int count) {
    // Particles over the limit are dropped, not owed to a later frame.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < limit(); ++i) spawnOne();
}

void ParticleSystem::spawnOne() {
    const ParticleSettings& s = settings;
    Particle p;
    p.position = s.space == SimulationSpace::World ? transform().position() : Vec2{};
    if (s.radius > 0) {
        // The square root spreads points evenly over the disc's area; a plain draw would crowd the
        // centre. A draw of 0.25 lands at half the radius.
        float r = s.radius * std::sqrt(random_.value01());
        float a = random_.range(0.0f, 2.0f * kPi);
        p.position += Vec2{std::cos(a), std::sin(a)} * r;
    }
    // The spread is centred on the direction: direction 90 with spread 30 gives 75 to 105 degrees.
    float angle = (s.direction + s.spread * (random_.value01() - 0.5f)) * kDegToRad;
    float speed = random_.range(s.speed.min, s.speed.max);
    Vec2 dir{std::cos(angle), std::sin(angle)};
    // Normalized so that the object's scale turns into no extra speed.
    if (s.space == SimulationSpace::World) dir = transform().worldMatrix().applyVector(dir).normalized();
    p.velocity = dir * speed;
    p.lifetime = std::max(0.001f, random_.range(s.lifetime.min, s.lifetime.max));
    p.size = random_.range(s.size.min, s.size.max);
    particles_.push_back(p);
}

void ParticleSystem::emitDue(float from, float to) {
    rateCarry_ += std::max(0.0f, settings.rate) * (to - from);
    int n = static_cast<int>(std::floor(rateCarry_));
    // The fraction waits for the next stretch: rate 10 over 0.25 s makes 2.5, so 2 are emitted and
    // 0.5 is kept.
    rateCarry_ -= n;
    // The window includes `from` but not `to`, so a burst on the border of two stretches fires
    // once.
    for (const Burst& b : settings.bursts)
        if (b.time >= from && b.time < to) n += b.count;
    emit(n);
}

void ParticleSystem::simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age and move what is alive.
    float keep = std::pow(clamp01(1.0f - settings.drag), dt);
    // `keep` is the share of velocity left after dt. Drag 0.2 keeps 0.8 over a second and about
    // 0.89 over half of one, so drag alone does not depend on the frame rate.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Run the cycle, one stretch per cycle boundary crossed.
    float duration = std::max(settings.duration, kMinDuration);
    float remaining = dt;
    while (playing_ && remaining > 0) {
        // With duration 1, time_ 0.9 and dt 0.3, a looping system runs 0.9 to 1.0, then 0 to 0.2.
        float step = std::min(remaining, duration - time_);
        if (emission_) emitDue(time_, time_ + step);
        time_ += step;
        remaining -= step;
        if (time_ >= duration) {
            time_ = 0.0f;
            if (!settings.looping) playing_ = false;
        }
    }

    if (!playing_ && particles_.empty() && !finishedSent_) {
        // Set before the call, so that a handler which restarts the system has its cleared flag
        // left alone.
        finishedSent_ = true;
        if (onFinished) onFinished();
    }
}

void ParticleSystem::onUpdate() {
    const Time& t = world().time();
    simulate(settings.useRealTime ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace fb
