// The process's sound output: the audio device and the game's synthesized clips.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/ClipLibrary.h"
#include "core/sound/ClipSynthesis.h"
#include "core/sound/TypeClip.h"
#include "platform/audio/AudioDevice.h"

namespace fb {

class AudioService {
public:
    static AudioService& global();

    // Takes the device and registers every clip of the library with it.
    void init(std::unique_ptr<AudioDevice> device, const ClipLibrary& library);
    // Takes the device and registers every clip of `recipes` by its length. A device that
    // plays samples gets them from worker threads as they are made (see `update`), from now
    // on or, with `startNow` false, from `startSynthesis`; a silent one never needs them,
    // so nothing is synthesized.
    void init(std::unique_ptr<AudioDevice> device, ClipRecipes recipes, bool startNow = true);
    // The device and clips the game normally uses: the recipes in content/audio; silent
    // output when headless or when no device opens.
    void initDefault(bool headless, bool startNow = true);
    // Starts making the clips held back by `startNow` false (the app calls it once its
    // first frames are on the screen, so that they do not wait for the worker threads).
    // Does nothing when they are being made already or there are none.
    void startSynthesis();
    void shutdown();
    // Clips whose samples are still being made (0 once all arrived, and on a silent device).
    size_t clipsInTheMaking() const;

    AudioDevice* device() { return device_.get(); }
    // The registered clip of a type (invalid when there is none).
    ClipId clip(TypeClip type) const;
    // Hands the clips finished since the last frame to the device, then updates it.
    void update(float realDt);

private:
    void takeFinishedClips();

    std::unique_ptr<ClipSynthesis> synthesis_;  // while clips are being made
    std::optional<ClipRecipes> heldBack_;        // recipes waiting for startSynthesis
    std::vector<ClipId> pending_;                // each synthesis entry's reserved clip
    std::unique_ptr<AudioDevice> device_;
    std::array<ClipId, kTypeClipCount> clips_{};
};

}  // namespace fb
