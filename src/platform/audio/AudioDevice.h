// The seam to the sound output. Clips are registered once and played through
// sources; the device owns both, so nothing it hands out can outlive it.
#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace fb {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // "sdl_mixer" or "silent".
    virtual const char* name() const = 0;

    // Makes the clip playable; the id stays valid for the device's lifetime.
    ClipId addClip(const AudioClip& clip);
    // A clip whose samples follow later with `supplyClip`. Its duration is known at once, so
    // a device that plays no samples needs nothing more; on one that does, a play asked before
    // the samples arrive waits (the source reads as playing) and starts when they do.
    ClipId reserveClip(size_t samples, int sampleRate = kAudioSampleRate);
    void supplyClip(ClipId clip, const AudioClip& samples);
    // Whether the clip can sound now (added, or reserved and supplied).
    bool clipReady(ClipId clip) const;
    // False for a device that only keeps time (the samples of its clips are never needed).
    virtual bool playsSamples() const { return true; }
    int32_t clipCount() const { return static_cast<int32_t>(clipDurations_.size()); }
    // Seconds; 0 for an unknown id.
    float clipDuration(ClipId clip) const;

    // A new source; the reference is valid for the device's lifetime.
    AudioSource& createSource();
    int32_t sourceCount() const { return static_cast<int32_t>(sources_.size()); }
    AudioSource& source(int32_t id) { return *sources_[static_cast<size_t>(id)]; }

    // Call once a frame with the real (unscaled) time since the last call.
    virtual void update(float realDt) {}

protected:
    AudioDevice() = default;

private:
    friend class AudioSource;
    // Backend hooks. The source's settings are already set when they are called.
    virtual void onClipAdded(ClipId id, const AudioClip& clip) = 0;
    virtual void onSourceCreated(AudioSource& source) {}
    virtual void startSource(AudioSource& source) = 0;
    virtual void stopSource(AudioSource& source) = 0;
    virtual bool sourcePlaying(const AudioSource& source) const = 0;
    // Volume or mute changed.
    virtual void applyLevel(AudioSource& source) {}

    void play(AudioSource& source);

    std::vector<float> clipDurations_;
    std::vector<char> clipReady_;  // by clip index
    std::vector<std::unique_ptr<AudioSource>> sources_;
};

}  // namespace fb
