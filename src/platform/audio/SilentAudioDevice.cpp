/*
 * Plays sources with no output by moving a per-source position forward on each update and wrapping
 * or clearing it at the clip's end, with voices indexed by source id and each start also kept as a
 * record.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <cmath>

namespace fb {

void SilentAudioDevice::startSource(AudioSource& source) {
    voices_[static_cast<size_t>(source.id())] = {true, 0.0};
    plays_.push_back({source.id(), source.clip(), source.loop(), source.volume(), source.pitch(), source.mute()});
}

void SilentAudioDevice::update(float realDt) {
    if (realDt <= 0.0f) return;
    for (int32_t i = 0; i < sourceCount(); ++i) {
        Voice& v = voices_[static_cast<size_t>(i)];
        if (!v.playing) continue;
        const AudioSource& s = source(i);
        const double length = clipDuration(s.clip());
        v.position += static_cast<double>(realDt) * s.pitch();
        if (v.position < length) continue;
        // In a 1 s clip, 0.9 + 0.3 wraps to 0.2; a zero-length loop ends instead, as fmod by zero
        // would give NaN.
        if (s.loop() && length > 0.0) v.position = std::fmod(v.position, length);
        else v = {};
    }
}

double SilentAudioDevice::position(const AudioSource& source) const {
    return voices_[static_cast<size_t>(source.id())].position;
}

}  // namespace fb
