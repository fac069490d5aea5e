// Sound effects by clip id on a growing pool of sources, and one looping music track.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "core/sound/TypeClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"
#include "platform/scene/Tween.h"

namespace fb {

enum class TypeAudioGroup : int32_t { fx = 0, music = 1 };

// One entry of the clip table.
struct ClipModel {
    ClipId clip;                                  // the synthesized audio
    TypeClip type = TypeClip::start;
    TypeAudioGroup audioGroup = TypeAudioGroup::fx;
    float volume = 0.0f;                          // 0: the caller's volume is used
    bool unRecycle = false;                       // never play this clip twice at once
    explicit ClipModel(TypeClip t) : type(t) {}
};

// A pooled effect source. Sources made by the manager keep the defaults (start, fx).
struct AudioSourceInfo {
    TypeClip type = TypeClip::start;
    TypeAudioGroup audioGroup = TypeAudioGroup::fx;
    AudioSource* audioSource = nullptr;  // owned by the audio device, which outlives the manager
};

class SoundManager : public Component {
public:
    static SoundManager* Ins() { return Slot::get(); }

    // Mute switches. The sound and music ones are saved in the preferences (kMuteSoundKey,
    // kMuteMusicKey) by SetMuteSound / SetMuteMusic and read back when the manager is made.
    static inline bool isMuteSound = false;
    static inline bool isMuteMusic = false;
    static inline bool isMuteAll = false;
    static constexpr const char* kMuteSoundKey = "MuteSound";
    static constexpr const char* kMuteMusicKey = "MuteMusic";
    static void SetMuteSound(bool mute);
    static void SetMuteMusic(bool mute);  // also mutes the playing music

    std::vector<ClipModel> clips;
    std::vector<AudioSourceInfo> audioSource;

    void onCreated() override;

    void PlayClip(TypeClip clip, float vol = 1.0f, bool loop = false);
    void StopClip(TypeClip clip);
    void Stop(TypeAudioGroup audioGroup);
    std::optional<ClipId> FindClip(TypeClip clip) const;
    void PlayMusic(TypeClip clip, float vol = 1.0f);
    void FadeMusic(std::function<void()> callback, float time);
    void StopMusic();
    void MuteMusic(bool mute);
    bool IsInitMusic() const { return musicSource_ != nullptr; }
    AudioSource* musicSource() const { return musicSource_; }

private:
    using Slot = SceneSlot<SoundManager, SlotRule::process>;
    const ClipModel* findModel(TypeClip clip) const;
    void loadClipTable();

    AudioSource* musicSource_ = nullptr;
};

}  // namespace fb
