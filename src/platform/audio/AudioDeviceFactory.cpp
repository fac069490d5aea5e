/*
 * Opens the mixer unless headless is set; in headless mode, or when open returns null, the caller
 * gets a silent device instead of null.
 */
#include "platform/audio/AudioDeviceFactory.h"

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Log.h"

namespace fb {

std::unique_ptr<AudioDevice> makeAudioDevice(bool headless) {
    if (!headless) {
        std::string error;
        if (auto mixer = MixerAudioDevice::open(error)) return mixer;
        logLine("audio: no sound output (" + error + "), playing silently");
    }
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace fb
