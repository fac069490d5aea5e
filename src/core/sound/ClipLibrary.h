// Every clip of the game, synthesized from the recipe files.
#pragma once
#include <filesystem>
#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/TypeClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipRecipe.h"
#include "platform/audio/Music.h"

namespace fb {

struct ClipLibrary {
    std::map<TypeClip, AudioClip> clips;
    std::vector<std::string> errors;  // unknown names, missing clips, bad fields; empty when all is well

    bool ok() const { return errors.empty(); }
};

// Every clip's recipe, read and checked but not synthesized: a clip is made when it is
// needed, and its length is known without making it.
struct ClipRecipes {
    struct Entry {
        TypeClip id = TypeClip::start;
        std::optional<ClipRecipe> effect;  // exactly one of these two
        std::optional<MusicTrack> track;

        size_t sampleCount() const;  // the length `render()` gives, at kAudioSampleRate
        // Music gives up early, empty, once `*cancel` is set.
        AudioClip render(const std::atomic<bool>* cancel = nullptr) const;
    };
    std::vector<Entry> entries;       // in the order the files list them, effects first
    std::vector<std::string> errors;  // as `ClipLibrary::errors`
};

ClipRecipes readClipRecipes(std::string_view clipsJson, std::string_view musicJson);
ClipRecipes readClipRecipesFromFolder(const std::filesystem::path& folder);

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
