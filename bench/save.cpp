// Save and load of a campaign-sized record through the save store, plain and
// with the cipher, plus the JSON step alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/save/MyUtils.h"
#include "platform/store/Files.h"

namespace {

using namespace fb;

// Shaped like the campaign: 10 maps of 10 levels, plus a list of 100 entries.
struct BenchLevel {
    int level = 0;
    int stars = 0;
    bool isPassed = false;
    bool isOpen = false;
    int bestWave = 0;
    int coinReward = 0;
    int countPlay = 0;
};
FB_RECORD(BenchLevel, level, stars, isPassed, isOpen, bestWave, coinReward, countPlay)

struct BenchMap {
    int stage = 0;
    bool isOpen = false;
    std::vector<BenchLevel> levels;
};
FB_RECORD(BenchMap, stage, isOpen, levels)

struct BenchEntry {
    int id = 0;
    std::string name;
    int amount = 0;
    float value = 0;
};
FB_RECORD(BenchEntry, id, name, amount, value)

struct BenchCampaign {
    std::vector<BenchMap> maps;
    std::vector<BenchEntry> entries;
};
FB_RECORD(BenchCampaign, maps, entries)

BenchCampaign makeCampaign() {
    BenchCampaign c;
    for (int m = 0; m < 10; ++m) {
        // Maps 1 to 4 are open, but the level rows below are passed only for m < 3, so map 4 is
        // open and unfinished.
        BenchMap map{m + 1, m < 4, {}};
        for (int l = 0; l < 10; ++l) {
            // For m = 2, l = 3 this gives level 4 with 23 % 4 = 3 stars, passed and open, best
            // wave 9, reward 175 and 6 plays.
            map.levels.push_back({l + 1, (m * 10 + l) % 4, m < 3, m < 4, l * 3, 100 + 25 * l, m * l});
        }
        c.maps.push_back(std::move(map));
    }
    // Entry 9 becomes "item9" with amount 9 % 7 = 2 and value 2.25; quarter steps are exact in a
    // float.
    for (int i = 0; i < 100; ++i) c.entries.push_back({i, "item" + std::to_string(i), i % 7, 0.25f * i});
    return c;
}

// A fresh data folder for the whole run, removed at exit.
struct BenchFolder {
    BenchFolder() {
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char name[] = "/tmp/fb-bench-save-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        path = name;
        Files::setGlobalRoot(path);
    }
    ~BenchFolder() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// The static local is built on the first call only, so the save and load benchmarks share one
// folder however often the library reruns them. Each calls this before touching the store.
void useBenchFolder() { static BenchFolder folder; }

const char* passwordFor(const benchmark::State& state) {
    return state.range(0) ? "bench password" : kSentinelPassword;
}

void BM_SaveCampaign(benchmark::State& state) {
    useBenchFolder();
    const BenchCampaign c = makeCampaign();
    for (auto _ : state) {
        if (!MyUtils::SaveData("BenchCampaign.json", c, false, passwordFor(state))) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveCampaign)->ArgName("cipher")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadCampaign(benchmark::State& state) {
    useBenchFolder();
    // One file per argument, so a load reads data written with the same password it passes.
    const std::string name = state.range(0) ? "BenchCampaignSecret.json" : "BenchCampaignPlain.json";
    // Written before the loop, which keeps the cost of saving out of the load time.
    MyUtils::SaveData(name, makeCampaign(), false, passwordFor(state));
    for (auto _ : state) {
        // A new record each time, so no load can reuse vectors filled by the previous one.
        BenchCampaign c;
        if (!MyUtils::LoadGameData(name, c, passwordFor(state))) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_LoadCampaign)->ArgName("cipher")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CampaignJsonRoundTrip(benchmark::State& state) {
    const BenchCampaign c = makeCampaign();
    for (auto _ : state) {
        BenchCampaign back;
        benchmark::DoNotOptimize(fromJson(toJson(c), back));
    }
    // Counts the text length once per iteration, although each iteration both writes and parses
    // it. This toJson call runs after the timed loop.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(toJson(c).size()));
}
BENCHMARK(BM_CampaignJsonRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
