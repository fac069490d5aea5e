// Every clip of the game, synthesized from the recipe files at start-up.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <array>

#include "core/sound/TypeClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace fb {

struct ClipLibrary {
    std::map<TypeClip, AudioClip> clips;
    std::vector<std::string> errors;  // unknown names, missing clips, bad fields; empty when all is well

    bool ok() const { return errors.empty(); }
};

// Synthesizes every clip of `clipsJson` (effects) and `musicJson` (looping tracks),
// keyed by `TypeClip` name. Problems are reported in `errors`, never thrown;
// every clip that could be read is still made.
ClipLibrary loadClipLibrary(std::string_view clipsJson, std::string_view musicJson);

// The same from "clips.json" and "music.json" in `folder`.
ClipLibrary loadClipLibraryFromFolder(const std::filesystem::path& folder);

// Each clip's id on a device, by `TypeClip` number; invalid for a clip the library lacks.
using ClipIds = std::array<ClipId, kTypeClipCount>;

// Registers every clip of the library with `device` (which keeps its own copy,
// so the library may be dropped afterwards).
ClipIds addClipsToDevice(AudioDevice& device, const ClipLibrary& library);

// Where the recipe files live in the source tree.
std::filesystem::path defaultAudioContentFolder();

}  // namespace fb
