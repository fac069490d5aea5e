#include "platform/audio/AudioDevice.h"

#include <algorithm>

namespace fb {

// ---- AudioSource -------------------------------------------------------------

void AudioSource::setClip(ClipId clip) {
    if (clip == clip_) return;
    stop();
    clip_ = clip;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    device_.applyLevel(*this);
}

void AudioSource::setPitch(float pitch) { pitch_ = std::clamp(pitch, 0.05f, 4.0f); }

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    device_.applyLevel(*this);
}

void AudioSource::play() {
    if (clip_.index < 0 || clip_.index >= device_.clipCount()) return;
    device_.startSource(*this);
}

void AudioSource::stop() {
    if (isPlaying()) device_.stopSource(*this);
}

bool AudioSource::isPlaying() const { return device_.sourcePlaying(*this); }

// ---- AudioDevice -------------------------------------------------------------

ClipId AudioDevice::addClip(const AudioClip& clip) {
    ClipId id{static_cast<int32_t>(clipDurations_.size())};
    clipDurations_.push_back(clip.duration());
    onClipAdded(id, clip);
    return id;
}

float AudioDevice::clipDuration(ClipId clip) const {
    if (clip.index < 0 || clip.index >= clipCount()) return 0.0f;
    return clipDurations_[static_cast<size_t>(clip.index)];
}

AudioSource& AudioDevice::createSource() {
    sources_.push_back(std::unique_ptr<AudioSource>(new AudioSource(*this, sourceCount())));
    onSourceCreated(*sources_.back());
    return *sources_.back();
}

}  // namespace fb
