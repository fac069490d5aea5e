// A playing voice on an audio device: a clip with loop, volume, pitch and mute.
// Sources are created and owned by their device and live exactly as long as it.
#pragma once
#include <cstdint>

namespace fb {

class AudioDevice;

// A clip registered with a device.
struct ClipId {
    int32_t index = -1;
    bool valid() const { return index >= 0; }
    bool operator==(const ClipId&) const = default;
};

class AudioSource {
public:
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    int32_t id() const { return id_; }

    // Changing the clip stops the source.
    void setClip(ClipId clip);
    ClipId clip() const { return clip_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // Clamped to 0..1; applies at once, also while playing.
    void setVolume(float volume);
    float volume() const { return volume_; }
    // Playback speed (1 is normal), clamped to 0.05..4.
    void setPitch(float pitch);
    float pitch() const { return pitch_; }
    void setMute(bool mute);
    bool mute() const { return mute_; }

    // Plays the clip from its start (restarting it if it was playing); nothing without a clip.
    // A clip whose samples are still being made starts when they arrive.
    void play();
    void stop();
    bool isPlaying() const;

private:
    friend class AudioDevice;
    AudioSource(AudioDevice& device, int32_t id) : device_(device), id_(id) {}

    AudioDevice& device_;
    int32_t id_;
    ClipId clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool waiting_ = false;  // play asked while the clip's samples are still being made
};

}  // namespace fb
