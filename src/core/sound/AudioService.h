// The process's sound output: the audio device and the game's synthesized clips.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/sound/ClipLibrary.h"
#include "core/sound/TypeClip.h"
#include "platform/audio/AudioDevice.h"

namespace fb {

class AudioService {
public:
    static AudioService& global();

    // Takes the device and registers every clip of the library with it.
    void init(std::unique_ptr<AudioDevice> device, const ClipLibrary& library);
    // The device and clips the game normally uses: the recipes in content/audio,
    // synthesized now; silent output when headless or when no device opens.
    void initDefault(bool headless);
    void shutdown();

    AudioDevice* device() { return device_.get(); }
    // The registered clip of a type (invalid when there is none).
    ClipId clip(TypeClip type) const;
    void update(float realDt);

private:
    std::unique_ptr<AudioDevice> device_;
    std::array<ClipId, kTypeClipCount> clips_{};
};

}  // namespace fb
