// A device with no output, for headless runs and tests. It keeps time exactly:
// a non-looping source plays for its clip's duration divided by its pitch,
// measured in the time given to `update`; a looping one plays until stopped.
#pragma once
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace fb {

// One call of `AudioSource::play`, with the settings it was made with.
struct PlayRecord {
    int32_t source = 0;
    ClipId clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
};

class SilentAudioDevice final : public AudioDevice {
public:
    const char* name() const override { return "silent"; }
    // Time is kept from the clips' durations alone.
    bool playsSamples() const override { return false; }
    void update(float realDt) override;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    // Seconds of clip played so far by a playing source (0 when stopped).
    double position(const AudioSource& source) const;

private:
    struct Voice {
        bool playing = false;
        double position = 0.0;  // seconds into the clip
    };

    void onClipAdded(ClipId id, const AudioClip& clip) override {}
    void onSourceCreated(AudioSource& source) override { voices_.emplace_back(); }
    void startSource(AudioSource& source) override;
    void stopSource(AudioSource& source) override { voices_[static_cast<size_t>(source.id())] = {}; }
    bool sourcePlaying(const AudioSource& source) const override {
        return voices_[static_cast<size_t>(source.id())].playing;
    }

    std::vector<Voice> voices_;
    std::vector<PlayRecord> plays_;
};

}  // namespace fb
