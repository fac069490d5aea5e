// A sound in memory: mono floating-point samples at a fixed rate.
#pragma once
#include <cstddef>
#include <vector>

namespace fb {

constexpr int kAudioSampleRate = 44100;

// The length of `samples` samples at `sampleRate`, in seconds.
inline float clipSeconds(size_t samples, int sampleRate) {
    return sampleRate > 0 ? static_cast<float>(samples) / static_cast<float>(sampleRate) : 0.0f;
}

struct AudioClip {
    int sampleRate = kAudioSampleRate;
    std::vector<float> samples;  // mono, each in -1..1

    bool empty() const { return samples.empty(); }
    float duration() const { return clipSeconds(samples.size(), sampleRate); }
};

}  // namespace fb
