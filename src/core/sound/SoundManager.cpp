/*
 * Plays effects and one music track through audio device sources. On creation the manager builds
 * its clip table from the ids the audio service holds, adds volumes and flags from a JSON
 * resource, and creates the music source. Effects then look up their table entry and take an idle
 * source from the pool, while music stays on its own source and is faded by a tween keyed by that
 * source. Without a device at creation there is no music source, and the music calls do nothing.
 */
#include "core/sound/SoundManager.h"

#include <nlohmann/json.hpp>

#include "core/sound/AudioService.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"

namespace fb {

void SoundManager::onCreated() {
    // A manager that does not get the slot is left without a clip table or a music source.
    if (!Slot::claim(*this)) return;
    loadClipTable();
    if (AudioDevice* device = AudioService::global().device()) {
        musicSource_ = &device->createSource();
        musicSource_->setLoop(true);
    }
    // The switches as the player left them last time.
    const Preferences& prefs = Preferences::global();
    if (prefs.hasKey(kMuteSoundKey)) isMuteSound = prefs.getInt(kMuteSoundKey) != 0;
    if (prefs.hasKey(kMuteMusicKey)) isMuteMusic = prefs.getInt(kMuteMusicKey) != 0;
    MuteMusic(isMuteMusic);
}

void SoundManager::SetMuteSound(bool mute) {
    isMuteSound = mute;
    Preferences::global().setInt(kMuteSoundKey, mute ? 1 : 0);
}

void SoundManager::SetMuteMusic(bool mute) {
    isMuteMusic = mute;
    Preferences::global().setInt(kMuteMusicKey, mute ? 1 : 0);
    if (SoundManager* s = Ins()) s->MuteMusic(mute);
}

// Every synthesized clip gets an entry; the table in content/sound sets volumes and
// the clips that never overlap themselves.
void SoundManager::loadClipTable() {
    clips.clear();
    for (int32_t i = 0; i < kTypeClipCount; ++i) {
        auto type = static_cast<TypeClip>(i);
        ClipId id = AudioService::global().clip(type);
        // Clips without audio get no entry, so later lookups give null and playing them does
        // nothing.
        if (!id.valid()) continue;
        ClipModel m(type);
        m.clip = id;
        clips.push_back(m);
    }
    auto text = Resources::global().loadText("sound/ClipTable");
    if (!text) {
        logLine("sound: no clip table; every clip plays at the caller's volume");
        return;
    }
    // With exceptions turned off, a parse failure yields a discarded value, which fails the object
    // check below.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        logLine("sound: the clip table is not valid JSON; every clip plays at the caller's volume");
        return;
    }
    auto modelOf = [&](const std::string& name) -> ClipModel* {
        auto type = TypeClipFromName(name);
        if (!type) {
            logLine("sound: the clip table names an unknown clip \"" + name + "\"");
            return nullptr;
        }
        // A known name can still lack an entry when its clip has no audio; it is then skipped
        // without a log line.
        for (auto& m : clips)
            if (m.type == *type) return &m;
        return nullptr;
    };
    if (auto v = j.find("volume"); v != j.end() && v->is_object())
        for (auto& [name, vol] : v->items())
            if (ClipModel* m = modelOf(name); m && vol.is_number()) m->volume = vol.get<float>();
    if (auto u = j.find("unRecycle"); u != j.end() && u->is_array())
        for (auto& name : *u)
            if (name.is_string())
                if (ClipModel* m = modelOf(name.get<std::string>())) m->unRecycle = true;
}

const ClipModel* SoundManager::findModel(TypeClip clip) const {
    for (auto& m : clips)
        if (m.type == clip) return &m;
    return nullptr;
}

std::optional<ClipId> SoundManager::FindClip(TypeClip clip) const {
    const ClipModel* m = findModel(clip);
    if (!m) return std::nullopt;
    return m->clip;
}

void SoundManager::PlayClip(TypeClip clip, float vol, bool loop) {
    // Checked only when a clip starts; effects already sounding play on after a switch is set.
    if (isMuteSound || isMuteAll) return;
    const ClipModel* m = findModel(clip);
    if (!m) return;
    if (m->unRecycle) {
        for (auto& s : audioSource)
            if (s.audioSource->isPlaying() && s.audioSource->clip() == m->clip) return;
    }
    AudioSource* source = nullptr;
    for (auto& s : audioSource) {
        if (!s.audioSource->isPlaying()) {
            source = s.audioSource;
            break;
        }
    }
    // The pool grows only when every source is busy, so its size follows the largest number of
    // effects that sounded at once.
    if (!source) {
        AudioDevice* device = AudioService::global().device();
        if (!device) return;
        source = &device->createSource();
        audioSource.push_back({TypeClip::start, TypeAudioGroup::fx, source});
    }
    source->setClip(m->clip);
    source->setLoop(loop);
    source->setPitch(1.0f);
    // The table's volume replaces the caller's and does not scale it: 0.4 in the table with `vol`
    // 0.5 plays at 0.4, not 0.2.
    source->setVolume(m->volume != 0.0f ? m->volume : vol);
    source->play();
}

void SoundManager::StopClip(TypeClip clip) {
    const ClipModel* m = findModel(clip);
    if (!m) return;
    for (auto& s : audioSource)
        if (s.audioSource->isPlaying() && s.audioSource->clip() == m->clip) s.audioSource->stop();
}

void SoundManager::Stop(TypeAudioGroup audioGroup) {
    for (auto& s : audioSource)
        if (s.audioGroup == audioGroup && s.audioSource->isPlaying()) s.audioSource->stop();
}

void SoundManager::PlayMusic(TypeClip clip, float vol) {
    // Music that is playing is never replaced here; stop it, or let a fade finish, before starting
    // another track.
    if (!musicSource_ || musicSource_->isPlaying()) return;
    const ClipModel* m = findModel(clip);
    if (!m) return;
    musicSource_->setClip(m->clip);
    musicSource_->setLoop(true);
    musicSource_->setVolume(m->volume != 0.0f ? m->volume : vol);
    musicSource_->play();
}

void SoundManager::FadeMusic(std::function<void()> callback, float time) {
    if (!musicSource_ || !musicSource_->isPlaying()) return;
    AudioSource* music = musicSource_;
    // An earlier fade is removed first, so that two tweens do not drive the volume together.
    world().tweens().kill(music);
    world()
        .tweens()
        .floatTo(
            object(), music, [music] { return music->volume(); }, [music](float v) { music->setVolume(v); }, 0.0f,
            time)
        .setEase(Ease::Linear)
        .setRealTime()
        .onComplete([music, callback = std::move(callback)] {
            // Stopping comes before the callback, so the callback may call `PlayMusic`, which
            // refuses while the source plays.
            music->stop();
            music->setVolume(1.0f);
            if (callback) callback();
        });
}

void SoundManager::StopMusic() {
    if (!musicSource_ || !musicSource_->isPlaying()) return;
    // A running fade would otherwise go on lowering the volume after the reset below.
    world().tweens().kill(musicSource_);
    musicSource_->stop();
    musicSource_->setVolume(1.0f);
}

void SoundManager::MuteMusic(bool mute) {
    if (musicSource_) musicSource_->setMute(mute);
}

}  // namespace fb
