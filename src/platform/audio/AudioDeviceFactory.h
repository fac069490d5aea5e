// Picks the sound output: SDL_mixer when there is a device, else silence.
#pragma once
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace fb {

// `headless` always gives the silent device. Otherwise SDL_mixer is tried; if no
// output opens, one log line says so and the silent device is used.
std::unique_ptr<AudioDevice> makeAudioDevice(bool headless);

}  // namespace fb
