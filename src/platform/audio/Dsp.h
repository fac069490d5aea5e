// Small signal-processing building blocks used by the synthesizer.
#pragma once
#include <cmath>

#include "platform/audio/ClipRecipe.h"
#include "platform/base/Math.h"

namespace fb::dsp {

// sin(2*pi*phase) for phase in [0, 1), from a table with linear interpolation.
float sineTurns(float phase);

// Band-limited step correction for saw and square edges (polyBLEP).
inline float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// One period of `wave` at `phase` in [0, 1); `dt` is the phase step per sample.
inline float oscillator(Waveform wave, float phase, float dt, float duty) {
    switch (wave) {
        case Waveform::sine: return sineTurns(phase);
        case Waveform::saw: return 2.0f * phase - 1.0f - polyBlep(phase, dt);
        case Waveform::square: {
            float v = phase < duty ? 1.0f : -1.0f;
            float shifted = phase + 1.0f - duty;
            shifted -= std::floor(shifted);
            return v + polyBlep(phase, dt) - polyBlep(shifted, dt);
        }
        case Waveform::triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Waveform::noise: return 0.0f;  // the caller draws noise itself
    }
    return 0.0f;
}

// Level of an ADSR envelope `t` seconds after the note starts, held for `length`.
// Attack is linear; decay and release fall along a squared curve.
inline float heldLevel(const Envelope& env, float t) {
    float attack = env.attack > 0.0005f ? env.attack : 0.0005f;
    if (t < attack) return t / attack;
    float x = env.decay > 0.0f ? (t - attack) / env.decay : 1.0f;
    if (x >= 1.0f) return env.sustain;
    return env.sustain + (1.0f - env.sustain) * (1.0f - x) * (1.0f - x);
}

inline float envelopeAt(const Envelope& env, float length, float t) {
    if (t < length) return heldLevel(env, t);
    float release = env.release > 0.001f ? env.release : 0.001f;
    float x = (t - length) / release;
    if (x >= 1.0f) return 0.0f;
    return heldLevel(env, length) * (1.0f - x) * (1.0f - x);
}

// Topology-preserving state-variable filter (stable at any cutoff below Nyquist).
class StateVariableFilter {
public:
    void setup(float cutoffHz, float q, float sampleRate);

    float process(FilterType type, float x) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (type) {
            case FilterType::lowpass: return v2;
            case FilterType::bandpass: return v1;
            case FilterType::highpass: return x - k_ * v1 - v2;
            case FilterType::none: return x;
        }
        return x;
    }

private:
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 1.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// tanh by a Pade approximant: within 2% everywhere, smooth and monotonic, exactly 1 from |x| = 3.
inline float fastTanh(float x) {
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Soft clip: 0 leaves the signal alone, 1 drives it hard into saturation.
inline float softClip(float x, float drive) {
    if (drive <= 0.0f) return x;
    float pre = 1.0f + drive * 19.0f;
    return fastTanh(pre * x) / fastTanh(pre);
}

// Leaves |x| below 0.6 alone and bends everything above smoothly toward 0.98.
inline float softLimit(float x) {
    constexpr float knee = 0.6f, ceiling = 0.98f;
    float a = std::fabs(x);
    if (a <= knee) return x;
    float y = knee + (ceiling - knee) * fastTanh((a - knee) / (ceiling - knee));
    return x < 0.0f ? -y : y;
}

}  // namespace fb::dsp
