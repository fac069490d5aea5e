/*
 * Holds the sine lookup and the filter's coefficient setup, which leaves the filter's running
 * state alone so the cutoff can change mid-sound.
 */
#include "platform/audio/Dsp.h"

#include <algorithm>
#include <array>

namespace fb::dsp {

namespace {
constexpr int kSineTableSize = 4096;

// The extra last entry lets interpolation from index 4095 read its right-hand neighbour.
const std::array<float, kSineTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i) {
            t[static_cast<size_t>(i)] = std::sin(2.0 * 3.14159265358979323846 * i / kSineTableSize);
        }
        return t;
    }();
    return table;
}
}  // namespace

float sineTurns(float phase) {
    const auto& t = sineTable();
    float x = phase * kSineTableSize;
    int i = static_cast<int>(x);
    i = std::clamp(i, 0, kSineTableSize - 1);
    float f = x - static_cast<float>(i);
    return t[static_cast<size_t>(i)] + (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]) * f;
}

void StateVariableFilter::setup(float cutoffHz, float q, float sampleRate) {
    // At 44100 Hz the cutoff stops at 19845, short of half the rate, where tan would blow up.
    float fc = std::clamp(cutoffHz, 10.0f, sampleRate * 0.45f);
    float g = std::tan(kPi * fc / sampleRate);
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

}  // namespace fb::dsp
