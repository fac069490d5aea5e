// A whole campaign level played by the autopilot, headless, the way the game runs it:
// splash, menu, then straight into the level; silent audio; 1/60 s frames until the level
// is won or the frame limit. `survival` plays the survival mode instead, by default for one
// simulated hour (216,000 frames) or until the hero falls.
//
// The headline ("level run") is the level as the game plays it: from the start of the frame
// that builds the level scene to the frame of its result, so the level's loading and every
// save it makes (with their fsync) are in it. Beside it: the whole run in this process (from
// opening the data folder, through the splash and the menu, to the data store's last flush),
// the level's loading frame alone and the stepping after it, each as wall and CPU time; and
// the process's peak memory. The process start before `main` (the dynamic loader) is
// `bench_cold_start`'s part.
//
//   bench_autopilot_run [STAGE:LEVEL | survival] [MAX_FRAMES] [SEED] [HERO_LEVEL]
//                       (default 0:0 36000 1, the saved hero)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/flow/GameManager.h"
#include "core/sound/AudioService.h"
#include "game/GameScenes.h"
#include "level/scene/LevelLaunch.h"
#include "level/spawner/SpawnManager.h"
#include "platform/base/Random.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/store/DataStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"

namespace fb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Wall and CPU time of this process, in seconds.
struct Stamp {
    double wall = 0;
    double cpu = 0;

    static Stamp now() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        double cpu = double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        return {wall, cpu};
    }
    Stamp operator-(const Stamp& o) const { return {wall - o.wall, cpu - o.cpu}; }
};

struct RunFigures {
    long frames = 0;
    long levelFrames = 0;    // frames from the level's first (its loading) to its result
    double simSeconds = 0;   // game time at the end
    double levelSeconds = 0; // game time of the level's frames
    Stamp whole;             // opening the data folder to the last flush
    Stamp level;             // the level's frames, its loading frame included
    Stamp levelLoad;         // the level's loading frame alone
    GameState state = GameState::menu;
    int wave = 0;
};

// One run from an empty data folder. Mirrors the headless app's setup and frame loop
// (without drawing: a headless run draws only the frame it saves).
RunFigures runLevel(int stage, int level, bool survival, int heroLevel, long maxFrames, uint64_t seed,
                   const std::filesystem::path& dataDir) {
    const Stamp start = Stamp::now();
    std::string error;
    if (!openDataStore(dataDir, &error)) {
        std::fprintf(stderr, "could not open the data folder: %s\n", error.c_str());
        std::exit(1);
    }
    Random::global().setSeed(seed);
    std::unique_ptr<Window> window = Window::headless();
    auto renderer = std::make_unique<Renderer>(*window);
    setUiTextCache(&renderer->text());
    AudioService::global().initDefault(true);

    auto world = std::make_unique<World>();
    world->addEndOfFrameHook([] { flushDataStore(); });
    world->onSceneLoaded([](int) {
        UiEvents::global().reset();
        Input::global().reset();
    });
    LevelLaunch& launch = levelLaunch();
    launch.autopilot = true;
    launch.startLevel = !survival;
    launch.survival = survival;
    launch.heroLevel = heroLevel;
    launch.stage = stage;
    launch.level = level;
    installLevelLaunch(*world);
    registerGameScenes(*world);
    world->loadSceneAsync(kSceneSplash);

    RunFigures f;
    Input& input = Input::global();
    Stamp levelStart;
    double levelGameStart = 0;
    bool inLevel = false;
    while (f.frames < maxFrames) {
        input.setScreen(window->width(), window->height(), window->width(), window->height());
        input.beginFrame();
        UiEvents::global().process(*world, input);
        // Stamped only until the level is in: a CPU-time reading is a system call, too dear for every frame.
        const Stamp before = inLevel ? Stamp{} : Stamp::now();
        const double gameBefore = world->time().time;
        world->step(kFrame);
        AudioService::global().update(kFrame);
        ++f.frames;
        if (!inLevel && world->sceneIndex() == kSceneGamePlay) {
            inLevel = true;
            levelStart = before;
            levelGameStart = gameBefore;
            f.levelLoad = Stamp::now() - before;
        }
        if (inLevel) ++f.levelFrames;
        GameManager* gm = GameManager::Ins();
        if (gm && world->sceneIndex() == kSceneGamePlay && (gm->gameState == GameState::win || gm->gameState == GameState::gameover))
            break;
    }
    if (inLevel) f.level = Stamp::now() - levelStart;
    f.simSeconds = world->time().time;
    f.levelSeconds = f.simSeconds - levelGameStart;
    if (GameManager* gm = GameManager::Ins()) f.state = gm->gameState;
    f.wave = currentWave();

    world.reset();
    flushDataStore();
    AudioService::global().shutdown();
    setUiTextCache(nullptr);
    f.whole = Stamp::now() - start;
    return f;
}

}  // namespace
}  // namespace fb

int main(int argc, char** argv) {
    using namespace fb;
    std::string levelArg = argc > 1 ? argv[1] : "0:0";
    const bool survival = levelArg == "survival";
    // Ten minutes of game time for a level, an hour of survival.
    long maxFrames = argc > 2 ? std::atol(argv[2]) : survival ? 216000 : 36000;
    uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    int heroLevel = argc > 4 ? std::atoi(argv[4]) : 0;
    int stage = 0, level = 0;
    std::string error;
    if ((!survival && !parseStartLevel(levelArg, stage, level, error)) || maxFrames <= 0 || heroLevel < 0 ||
        heroLevel > 100) {
        std::fprintf(stderr, "usage: %s [STAGE:LEVEL | survival] [MAX_FRAMES] [SEED] [HERO_LEVEL]\n%s\n", argv[0],
                     error.c_str());
        return 2;
    }
    auto dir = std::filesystem::temp_directory_path() / ("fiveblades-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);

    RunFigures f = runLevel(stage, level, survival, heroLevel, maxFrames, seed, dir);
    std::filesystem::remove_all(dir);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto times = [](double sim, double wall) { return wall > 0 ? sim / wall : 0.0; };
    const Stamp stepping = f.level - f.levelLoad;
    std::printf("level %s seed %llu: %s at wave %d after %ld frames (%ld of them in the level)\n", levelArg.c_str(),
                static_cast<unsigned long long>(seed), gameStateName(f.state), f.wave, f.frames, f.levelFrames);
    std::printf("level run: simulated %.1f s in %.4f s wall: %.0fx real time (CPU %.4f s: %.0fx)\n", f.levelSeconds,
                f.level.wall, times(f.levelSeconds, f.level.wall), f.level.cpu, times(f.levelSeconds, f.level.cpu));
    std::printf("  of which the level's loading frame %.4f s wall (CPU %.4f s), the stepping after it %.4f s (CPU %.4f s): %.0fx\n",
                f.levelLoad.wall, f.levelLoad.cpu, stepping.wall, stepping.cpu, times(f.levelSeconds, stepping.wall));
    std::printf("whole run in process (data folder, splash, menu, level, last flush): simulated %.1f s in %.4f s wall: "
                "%.0fx real time (CPU %.4f s)\n",
                f.simSeconds, f.whole.wall, times(f.simSeconds, f.whole.wall), f.whole.cpu);
    std::printf("peak memory %.1f MiB\n", usage.ru_maxrss / 1024.0);
    if (survival) return f.frames >= maxFrames ? 0 : 1;  // the whole hour was played
    return f.state == GameState::win ? 0 : 1;
}
