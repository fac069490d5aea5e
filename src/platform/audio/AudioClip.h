// A sound in memory: mono floating-point samples at a fixed rate.
#pragma once
#include <vector>

namespace fb {

constexpr int kAudioSampleRate = 44100;

struct AudioClip {
    int sampleRate = kAudioSampleRate;
    std::vector<float> samples;  // mono, each in -1..1

    bool empty() const { return samples.empty(); }
    float duration() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

}  // namespace fb
