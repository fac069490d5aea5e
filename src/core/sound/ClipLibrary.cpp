/*
 * Turns two JSON recipe texts into a clip library and then into device ids. Both texts are parsed
 * and merged into one list of entries, with problems collected as strings instead of stopping the
 * work. The load functions then render the entries on several threads and key the results by clip,
 * while the read functions stop at the recipes so rendering can happen later. Registering with a
 * device is a separate last step.
 */
#include "core/sound/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/audio/Music.h"
#include "platform/audio/RecipeJson.h"
#include "platform/audio/Synth.h"

namespace fb {

namespace {

// Synthesis is independent per clip, so it is spread over a few threads.
void renderAll(const ClipRecipes& recipes, std::vector<AudioClip>& out) {
    // Sized before a thread starts, so each worker writes its own element and the vector is never
    // reallocated under them.
    out.resize(recipes.entries.size());
    // `hardware_concurrency` may return 0 when the count is unknown; the clamp then still leaves
    // one worker.
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // `fetch_add` gives each index to one worker, so no lock is needed; a worker ends when its
        // index is past the last entry.
        for (size_t i; (i = next.fetch_add(1)) < out.size();) out[i] = recipes.entries[i].render();
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread is a worker too: 4 workers mean 3 new threads.
    for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
}

std::string readFile(const std::filesystem::path& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back("cannot read " + path.string());
        return {};
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

size_t ClipRecipes::Entry::sampleCount() const { return track ? musicLength(*track) : synthesizedLength(*effect); }

AudioClip ClipRecipes::Entry::render(const std::atomic<bool>* cancel) const {
    return track ? renderMusic(*track, cancel) : synthesize(*effect);
}

ClipRecipes readClipRecipes(std::string_view clipsJson, std::string_view musicJson) {
    ClipRecipes out;
    RecipeSet effects = parseClipRecipes(clipsJson);
    MusicSet music = parseMusic(musicJson);
    out.errors = effects.errors;
    out.errors.insert(out.errors.end(), music.errors.begin(), music.errors.end());

    std::map<TypeClip, std::string> source;  // which file defined each clip
    auto add = [&](const std::string& name, const char* file, ClipRecipes::Entry entry) {
        auto id = TypeClipFromName(name);
        if (!id) {
            out.errors.push_back(std::string(file) + ": '" + name + "' is not a clip name");
            return;
        }
        // The first definition wins: effects are added before music, so a name in both keeps its
        // effect and the track is dropped with an error.
        if (source.count(*id)) {
            out.errors.push_back("'" + name + "' is defined in both " + source[*id] + " and " + file);
            return;
        }
        source[*id] = file;
        entry.id = *id;
        out.entries.push_back(std::move(entry));
    };
    // `TypeClip::start` is only a placeholder here; `add` overwrites it with the id found for the
    // name.
    for (auto& [name, recipe] : effects.recipes) add(name, "clips", {TypeClip::start, std::move(recipe), std::nullopt});
    for (auto& [name, track] : music.tracks) add(name, "music", {TypeClip::start, std::nullopt, std::move(track)});

    for (const ClipRecipes::Entry& e : out.entries) {
        if (e.sampleCount() == 0) out.errors.push_back(std::string("'") + TypeClipName(e.id) + "' came out empty");
    }
    for (int32_t i = 0; i < kTypeClipCount; ++i) {
        auto id = static_cast<TypeClip>(i);
        if (!source.count(id)) out.errors.push_back(std::string("no recipe for '") + TypeClipName(id) + "'");
    }
    return out;
}

ClipRecipes readClipRecipesFromFolder(const std::filesystem::path& folder) {
    std::vector<std::string> readErrors;
    std::string clips = readFile(folder / "clips.json", readErrors);
    std::string music = readFile(folder / "music.json", readErrors);
    ClipRecipes recipes = readClipRecipes(clips, music);
    // Read errors go in front, ahead of the parse and missing-recipe errors that an unreadable
    // file leads to.
    recipes.errors.insert(recipes.errors.begin(), readErrors.begin(), readErrors.end());
    return recipes;
}

ClipLibrary loadClipLibrary(std::string_view clipsJson, std::string_view musicJson) {
    ClipRecipes recipes = readClipRecipes(clipsJson, musicJson);
    std::vector<AudioClip> clips;
    renderAll(recipes, clips);
    ClipLibrary library;
    library.errors = std::move(recipes.errors);
    // `clips` runs parallel to `recipes.entries`, so index i gives both the samples and their id.
    for (size_t i = 0; i < clips.size(); ++i) library.clips[recipes.entries[i].id] = std::move(clips[i]);
    return library;
}

ClipLibrary loadClipLibraryFromFolder(const std::filesystem::path& folder) {
    std::vector<std::string> readErrors;
    std::string clips = readFile(folder / "clips.json", readErrors);
    std::string music = readFile(folder / "music.json", readErrors);
    ClipLibrary library = loadClipLibrary(clips, music);
    library.errors.insert(library.errors.begin(), readErrors.begin(), readErrors.end());
    return library;
}

ClipIds addClipsToDevice(AudioDevice& device, const ClipLibrary& library) {
    ClipIds ids{};
    for (const auto& [id, clip] : library.clips) ids[static_cast<size_t>(id)] = device.addClip(clip);
    return ids;
}

std::filesystem::path defaultAudioContentFolder() { return std::filesystem::path(FB_SOURCE_DIR) / "content" / "audio"; }

}  // namespace fb
