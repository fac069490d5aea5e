/*
 * Keeps the clip and source bookkeeping that the backends share, and leaves the sounding itself to
 * their virtual hooks. A play goes from the source to the device, which starts it if the clip is
 * ready or else marks it waiting. supplyClip later starts the sources waiting on that clip.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

#include "platform/base/Assert.h"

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
    device_.play(*this);
}

void AudioSource::stop() {
    // A waiting play has not reached the backend yet, so clearing the flag cancels it without
    // stopSource.
    if (waiting_) waiting_ = false;
    else if (isPlaying()) device_.stopSource(*this);
}

bool AudioSource::isPlaying() const { return waiting_ || device_.sourcePlaying(*this); }

// ---- AudioDevice -------------------------------------------------------------

ClipId AudioDevice::addClip(const AudioClip& clip) {
    ClipId id = reserveClip(clip.samples.size(), clip.sampleRate);
    // Without sample playback reserveClip has already marked the clip ready, and supplyClip would
    // trip its assert.
    if (playsSamples()) supplyClip(id, clip);
    return id;
}

ClipId AudioDevice::reserveClip(size_t samples, int sampleRate) {
    // The id is the size before the push, so the first clip gets 0 and the id indexes both
    // vectors.
    ClipId id{static_cast<int32_t>(clipDurations_.size())};
    clipDurations_.push_back(clipSeconds(samples, sampleRate));
    clipReady_.push_back(!playsSamples());
    return id;
}

void AudioDevice::supplyClip(ClipId clip, const AudioClip& samples) {
    FB_ASSERT(clip.index >= 0 && clip.index < clipCount() && !clipReady(clip), "supplyClip wants a reserved clip, once");
    clipReady_[static_cast<size_t>(clip.index)] = true;
    if (!playsSamples()) return;
    onClipAdded(clip, samples);
    for (auto& s : sources_) {
        if (!s->waiting_ || s->clip() != clip) continue;
        s->waiting_ = false;
        startSource(*s);
    }
}

bool AudioDevice::clipReady(ClipId clip) const {
    return clip.index >= 0 && clip.index < clipCount() && clipReady_[static_cast<size_t>(clip.index)];
}

void AudioDevice::play(AudioSource& source) {
    if (clipReady(source.clip())) startSource(source);
    else source.waiting_ = true;
}

float AudioDevice::clipDuration(ClipId clip) const {
    if (clip.index < 0 || clip.index >= clipCount()) return 0.0f;
    return clipDurations_[static_cast<size_t>(clip.index)];
}

AudioSource& AudioDevice::createSource() {
    // The constructor is private, which rules out make_unique. Holding pointers keeps handed-out
    // references valid when the vector grows.
    sources_.push_back(std::unique_ptr<AudioSource>(new AudioSource(*this, sourceCount())));
    onSourceCreated(*sources_.back());
    return *sources_.back();
}

}  // namespace fb
