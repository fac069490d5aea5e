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

// One clip to make: either an effect recipe or a music track.
struct Job {
    TypeClip id;
    const ClipRecipe* recipe = nullptr;
    const MusicTrack* track = nullptr;
    AudioClip result;
};

// Synthesis is independent per clip, so it is spread over a few threads.
void runJobs(std::vector<Job>& jobs) {
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            Job& j = jobs[i];
            j.result = j.track ? renderMusic(*j.track) : synthesize(*j.recipe);
        }
    };
    std::vector<std::thread> threads;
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

ClipLibrary loadClipLibrary(std::string_view clipsJson, std::string_view musicJson) {
    ClipLibrary library;
    RecipeSet effects = parseClipRecipes(clipsJson);
    MusicSet music = parseMusic(musicJson);
    library.errors = effects.errors;
    library.errors.insert(library.errors.end(), music.errors.begin(), music.errors.end());

    std::vector<Job> jobs;
    std::map<TypeClip, std::string> source;  // which file defined each clip
    auto add = [&](const std::string& name, const char* file, Job job) {
        auto id = TypeClipFromName(name);
        if (!id) {
            library.errors.push_back(std::string(file) + ": '" + name + "' is not a clip name");
            return;
        }
        if (source.count(*id)) {
            library.errors.push_back("'" + name + "' is defined in both " + source[*id] + " and " + file);
            return;
        }
        source[*id] = file;
        job.id = *id;
        jobs.push_back(std::move(job));
    };
    for (const auto& [name, recipe] : effects.recipes) add(name, "clips", Job{TypeClip::start, &recipe, nullptr, {}});
    for (const auto& [name, track] : music.tracks) add(name, "music", Job{TypeClip::start, nullptr, &track, {}});

    runJobs(jobs);
    for (Job& j : jobs) {
        if (j.result.empty()) library.errors.push_back(std::string("'") + TypeClipName(j.id) + "' came out empty");
        library.clips[j.id] = std::move(j.result);
    }
    for (int32_t i = 0; i < kTypeClipCount; ++i) {
        auto id = static_cast<TypeClip>(i);
        if (!source.count(id)) library.errors.push_back(std::string("no recipe for '") + TypeClipName(id) + "'");
    }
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
