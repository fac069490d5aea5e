// Writes a clip as a 16-bit mono WAV file.
#pragma once
#include <filesystem>

#include "platform/audio/AudioClip.h"

namespace fb {

bool writeWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace fb
