#include "platform/audio/Notes.h"

namespace fb {

std::optional<float> noteFrequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    // Semitones of C D E F G A B above C.
    static constexpr int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kLetter[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') { ++semitone; ++i; }
    else if (name[i] == 'b') { --semitone; ++i; }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    int octave = name[i] - '0';
    int midi = (octave + 1) * 12 + semitone;
    return 440.0f * semitoneRatio(static_cast<float>(midi - 69));
}

}  // namespace fb
