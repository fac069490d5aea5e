// Start-up cost of the synthesized audio: the whole clip library from the
// shipped recipe files (target: well under a second), and its parts on one thread.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/sound/ClipLibrary.h"
#include "platform/audio/Music.h"
#include "platform/audio/RecipeJson.h"
#include "platform/audio/Synth.h"

namespace {

// Times the making of audio from recipes at three scopes: the full clip library, the effects, and
// a single music track. The effect and music benchmarks read and parse their JSON before the timed
// loop, so they measure synthesis alone, while the library benchmark pays for loading on every
// pass. A file that cannot be opened reads as an empty string.
std::string readContent(const char* name) {
    std::ifstream in(fb::defaultAudioContentFolder() / name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_LoadClipLibrary(benchmark::State& state) {
    for (auto _ : state) {
        fb::ClipLibrary lib = fb::loadClipLibraryFromFolder(fb::defaultAudioContentFolder());
        if (!lib.ok()) state.SkipWithError(lib.errors.front().c_str());
        benchmark::DoNotOptimize(lib.clips.size());
    }
}
BENCHMARK(BM_LoadClipLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SynthesizeEffectsOneThread(benchmark::State& state) {
    fb::RecipeSet set = fb::parseClipRecipes(readContent("clips.json"));
    double seconds = 0.0;
    for (auto _ : state) {
        // Restarted on each pass, so the counter reports the audio length of one pass, not of all
        // iterations together.
        seconds = 0.0;
        for (const auto& [name, recipe] : set.recipes) seconds += fb::synthesize(recipe).duration();
    }
    state.counters["audioSeconds"] = seconds;
}
BENCHMARK(BM_SynthesizeEffectsOneThread)->Unit(benchmark::kMillisecond);

void BM_RenderMusicOneThread(benchmark::State& state) {
    fb::MusicSet set = fb::parseMusic(readContent("music.json"));
    // Arg(0) picks the menu track, Arg(1) the gameplay one.
    const char* name = state.range(0) == 0 ? "musicMenu" : "musicGamePlay";
    state.SetLabel(name);
    for (auto _ : state) benchmark::DoNotOptimize(fb::renderMusic(set.tracks.at(name)).samples.data());
}
BENCHMARK(BM_RenderMusicOneThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
