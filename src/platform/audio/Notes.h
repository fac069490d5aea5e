// Musical pitch helpers: equal temperament, A4 = 440 Hz.
#pragma once
#include <cmath>
#include <optional>
#include <string_view>

namespace fb {

// Frequency of a note written like "A4", "C#5" or "Eb3" (octaves 0..9), or none.
std::optional<float> noteFrequency(std::string_view name);

// Frequency ratio of a shift by `semitones`.
inline float semitoneRatio(float semitones) { return std::exp2(semitones / 12.0f); }

}  // namespace fb
