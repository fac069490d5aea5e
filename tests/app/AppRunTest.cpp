// Runs the real game executable headless and reads what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cmath>
#include <map>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "game/AppOptions.h"
#include "game/FPSDisplay.h"
#include "platform/scene/World.h"

namespace fb {

namespace {
struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output
};

// A run that never ends is cut off after five minutes (exit code 124). Its standard error
// goes to `errors`.
RunResult runGame(const std::string& args, const std::string& errors = "/dev/null") {
    std::string cmd = "timeout -k 10 300 " + std::string(FB_GAME_EXE) + " " + args + " 2>" + errors;
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Only what the run wrote to standard error.
std::string errorsOf(const std::string& args) {
    std::string cmd = "timeout -k 10 300 " + std::string(FB_GAME_EXE) + " " + args + " 2>&1 >/dev/null";
    std::string err;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return err;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) err.append(buf, n);
    pclose(p);
    return err;
}

std::filesystem::path freshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("fiveblades-test-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// A data folder holding only the first hero's save at `level`.
std::filesystem::path heroDir(const std::string& name, int level) {
    auto dir = freshDir(name);
    std::filesystem::create_directories(dir);
    nlohmann::json hero = {{"isUnlock", true}, {"currentLevel", level}, {"exp", 0.0}};
    std::ofstream(dir / "DataPlayer1.json") << hero.dump();
    return dir;
}

// The first line of a headless run's output as JSON (null when it is not).
nlohmann::json reportOf(const RunResult& r) { return nlohmann::json::parse(r.out.substr(0, r.out.find('\n')), nullptr, false); }

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The campaign level file behind STAGE:LEVEL (ten levels per stage, numbered from 1).
nlohmann::json levelFile(int stage, int level) {
    std::ifstream in(std::filesystem::path(FB_SOURCE_DIR) / "content" / ("level" + std::to_string(stage * 10 + level + 1) + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

// A drawn game frame, not a blank or flat one: the reference size, many colours, and a
// spread of brightness.
void expectDrawnFrame(const std::filesystem::path& png) {
    ASSERT_GT(std::filesystem::file_size(png), 100000u) << png;
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << png;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    std::set<uint32_t> colours;
    double sum = 0, sumSq = 0;
    for (int y = 0; y < s->h; y += 2)
        for (int x = 0; x < s->w; x += 2) {
            uint32_t p = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
            colours.insert(p & 0xffffff);
            double v = (((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3.0;
            sum += v, sumSq += v * v;
        }
    double n = (s->w / 2.0) * (s->h / 2.0);
    double spread = std::sqrt(sumSq / n - (sum / n) * (sum / n));
    EXPECT_GT(colours.size(), 2000u) << png;
    EXPECT_GT(spread, 25.0) << png;
    SDL_FreeSurface(s);
}
}  // namespace

TEST(AppRun, HeadlessRunGoesThroughSplashToMenuAndReports) {
    auto dir = freshDir("run");
    auto shot = dir / "shot.png";
    RunResult r = runGame("--headless --frames 600 --seed 7 --data-dir " + dir.string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    auto line = r.out.substr(0, r.out.find('\n'));
    auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j["frames"], 600);
    EXPECT_EQ(j["scene"], 1);  // the menu
    EXPECT_TRUE(j.contains("state"));
    EXPECT_TRUE(j.contains("wave"));
    EXPECT_NEAR(j["time"].get<double>(), 10.0, 1e-3);  // 600 fixed frames of 1/60 s
    // The screenshot is a real PNG of the reference size.
    std::ifstream png(shot, std::ios::binary);
    ASSERT_TRUE(png.good());
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19], 1280);
    EXPECT_EQ((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23], 720);
    // The keep-awake object wrote its exit time into the preferences.
    std::ifstream prefs(dir / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(prefs)), {});
    EXPECT_NE(text.find("DateEnergy"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(AppRun, BadCommandLinesExitWithTwo) {
    for (const char* args : {"--bogus", "--frames", "--frames ten", "--frames -3", "--seed x", "--data-dir", "--hero-level 60",
                             "--start-level 0:0 --hero-level 0", "--survival --hero-level 101", "--survival --hero-level x"}) {
        RunResult r = runGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
    }
    auto dir = freshDir("script");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.txt") << "0 key down D\nsoon button down Attack\n";
    EXPECT_EQ(runGame("--headless --frames 5 --data-dir " + dir.string() + " --input-script " + (dir / "bad.txt").string()).exitCode, 2);
    std::ofstream(dir / "good.txt") << "0 key down D\n10 key up D\n";
    EXPECT_EQ(runGame("--headless --frames 20 --data-dir " + dir.string() + " --input-script " + (dir / "good.txt").string()).exitCode, 0);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(runGame("--version").exitCode, 0);
    RunResult help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* opt : {"--headless", "--frames", "--data-dir", "--seed", "--screenshot", "--version"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
}

// An input script or status file that names something the run cannot use stops it before
// the first frame with exit 2 and a line naming the option, the file and why.
TEST(AppRun, FilesOnTheCommandLineThatCannotBeUsedExitWithTwoAndSayWhy) {
    auto dir = freshDir("wrong-files");
    std::filesystem::create_directories(dir / "folder");
    const std::string run = "--headless --frames 5 --data-dir " + (dir / "data").string() + " ";
    const std::string folder = (dir / "folder").string();
    struct Case {
        std::string args;
        std::vector<std::string> said;  // each in the error output
    } cases[] = {
        {"--input-script " + folder, {"--input-script", folder, "folder"}},
        {"--status-file " + folder, {"--status-file", folder, "folder"}},
        {"--status-file /dev/full", {"--status-file", "/dev/full", "cannot be written"}},
        {"--status-file " + (dir / "missing" / "status.jsonl").string(), {"--status-file", "cannot be written"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(runGame(run + c.args).exitCode, 2);
        const std::string err = errorsOf(run + c.args);
        for (const std::string& word : c.said) EXPECT_NE(err.find(word), std::string::npos) << word << " not in: " << err;
    }
    EXPECT_EQ(runGame(run + "--status-file " + (dir / "status.jsonl").string()).exitCode, 0);
    EXPECT_GT(std::filesystem::file_size(dir / "status.jsonl"), 0u);
    std::filesystem::remove_all(dir);
}

TEST(AppRun, OpensARealWindowUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    auto dir = freshDir("window");
    auto shot = dir / "window.png";
    std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " + std::string(FB_GAME_EXE) +
                      " --frames 30 --data-dir " + dir.string() + " --screenshot " + shot.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);  // a drawn frame, not an empty one
    std::filesystem::remove_all(dir);
}

// The CPU renderer keeps the system's GL driver out: its frames reach the window through
// the window's own surface, so no GL library is ever loaded (the loader's trace shows it).
TEST(AppRun, TheCpuRendererLoadsNoGlLibrary) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    auto dir = freshDir("cpu-window");
    std::filesystem::create_directories(dir);
    auto shot = dir / "window.png";
    std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' env LD_DEBUG=libs LD_DEBUG_OUTPUT=" +
                      (dir / "ld").string() + " " + std::string(FB_GAME_EXE) + " --renderer cpu --frames 30 --data-dir " +
                      (dir / "data").string() + " --screenshot " + shot.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);  // a drawn frame
    std::string trace;
    for (const auto& f : std::filesystem::directory_iterator(dir))
        if (f.path().filename().string().rfind("ld.", 0) == 0) {
            std::ifstream in(f.path());
            trace.append(std::istreambuf_iterator<char>(in), {});
        }
    ASSERT_NE(trace.find("libSDL2"), std::string::npos) << "no loader trace";
    for (const char* gl : {"libGL", "libEGL", "_dri.so"}) EXPECT_EQ(trace.find(gl), std::string::npos) << gl;
    std::filesystem::remove_all(dir);
}

TEST(AppRun, DemoSceneAnimatesTheFightersOnTheStage) {
    auto dir = freshDir("demo");
    auto shotAt = [&](int frames) {
        auto shot = dir / ("demo" + std::to_string(frames) + ".png");
        RunResult r = runGame("--demo --headless --seed 1 --frames " + std::to_string(frames) + " --data-dir " +
                              dir.string() + " --screenshot " + shot.string());
        EXPECT_EQ(r.exitCode, 0);
        auto j = nlohmann::json::parse(r.out.substr(0, r.out.find('\n')), nullptr, false);
        EXPECT_EQ(j["scene"], 3);
        return shot;
    };
    SDL_Surface* a = IMG_Load(shotAt(60).string().c_str());
    SDL_Surface* b = IMG_Load(shotAt(100).string().c_str());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->w, 1280);
    EXPECT_EQ(a->h, 720);
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
    // Pixels that differ between the two frames inside a region of the canvas.
    auto changed = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                auto pa = static_cast<uint32_t*>(ca->pixels)[y * ca->pitch / 4 + x];
                auto pb = static_cast<uint32_t*>(cb->pixels)[y * cb->pitch / 4 + x];
                n += pa != pb;
            }
        return n;
    };
    // The fighters stand on the ground left of the centre and move between the frames.
    EXPECT_GT(changed(250, 380, 700, 560), 500);
    // The sky high above them stays put.
    EXPECT_LT(changed(0, 0, 200, 60), 50);
    // The widget panel on the right is drawn over the bright sky: its face is dark steel.
    auto brightness = [&](int x0, int y0, int x1, int y1) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint32_t p = static_cast<uint32_t*>(ca->pixels)[y * ca->pitch / 4 + x];
                sum += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
            }
        return sum / (3.0 * (x1 - x0) * (y1 - y0));
    };
    EXPECT_LT(brightness(840, 240, 1180, 250), 80.0);  // panel face beside the bar
    EXPECT_GT(brightness(20, 20, 200, 60), 60.0);      // sky
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    std::filesystem::remove_all(dir);
}

// A scripted click on the panel's Skins button swaps the fighters' outfits: the frame
// differs from the same frame without the click where the fighters stand.
TEST(AppRun, ScriptedClickReachesTheDemoButtons) {
    auto dir = freshDir("click");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "click.txt") << "60 pointer down 1120 372\n+1 pointer up\n";
    std::ofstream(dir / "none.txt") << "60 pointer down 20 20\n+1 pointer up\n";
    auto shot = [&](const char* script) {
        auto png = dir / (std::string(script) + ".png");
        RunResult r = runGame("--demo --headless --frames 90 --data-dir " + dir.string() + " --input-script " +
                              (dir / (std::string(script) + ".txt")).string() + " --screenshot " + png.string());
        EXPECT_EQ(r.exitCode, 0);
        SDL_Surface* s = IMG_Load(png.string().c_str());
        SDL_Surface* c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(s);
        return c;
    };
    SDL_Surface* clicked = shot("click");
    SDL_Surface* plain = shot("none");
    ASSERT_TRUE(clicked && plain);
    int changed = 0;
    for (int y = 380; y < 560; ++y)
        for (int x = 250; x < 700; ++x)
            changed += static_cast<uint32_t*>(clicked->pixels)[y * clicked->pitch / 4 + x] !=
                       static_cast<uint32_t*>(plain->pixels)[y * plain->pitch / 4 + x];
    EXPECT_GT(changed, 500);
    SDL_FreeSurface(clicked);
    SDL_FreeSurface(plain);
    std::filesystem::remove_all(dir);
}

// The campaign's first level with a new hero (the first, and each other hero with a kit
// by --hero), boss 1 (split included) with a hero strong enough for it, and survival with a hero of some experience, each played by the autopilot
// from a fresh data folder to the end state the exit report names.
TEST(AppRun, AutopilotWinsLevelOneAndBossOneAndLastsThreeSurvivalWaves) {
    struct Case {
        const char* name;
        const char* mode;  // the level options
        int heroLevel;     // 0: a new hero
        int frames;
        const char* state;  // at exit
        int minWave;
    } cases[] = {
        {"level1", "--start-level 0:0", 0, 12000, "win", 3},
        {"level1_hammer", "--start-level 0:0 --hero 2", 0, 12000, "win", 3},
        {"level1_bow", "--start-level 0:0 --hero 3", 0, 12000, "win", 3},
        {"level1_spear", "--start-level 0:0 --hero 4", 0, 12000, "win", 3},
        {"level1_daggers", "--start-level 0:0 --hero 5", 0, 12000, "win", 3},
        {"boss1", "--start-level 0:9", 60, 12000, "win", 5},
        {"survival", "--survival", 10, 6000, "playing", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = c.heroLevel > 0 ? heroDir(c.name, c.heroLevel) : freshDir(c.name);
        RunResult r = runGame("--headless --autopilot " + std::string(c.mode) + " --seed 1 --frames " + std::to_string(c.frames) +
                              " --data-dir " + dir.string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        auto j = reportOf(r);
        ASSERT_TRUE(j.is_object()) << r.out;
        EXPECT_EQ(j["scene"], 2);
        EXPECT_EQ(j["state"], c.state) << r.out;
        EXPECT_GE(j["wave"].get<int>(), c.minWave) << r.out;
        std::filesystem::remove_all(dir);
    }
}

// The boss levels of maps 1 to 4 and the last map's (its boss is boss 5), each played by the
// autopilot with a level-60 hero to a win whose kills include the boss the level file names.
TEST(AppRun, AutopilotBeatsTheBossLevels) {
    for (int stage : {1, 2, 3, 4, 9}) {
        const std::string where = std::to_string(stage) + ":9";
        SCOPED_TRACE(where);
        std::string boss;
        const nlohmann::json level = levelFile(stage, 9);
        for (const auto& group : level["listTurn"].back()["listEnemy"])
            if (group["isBoss"].get<bool>()) boss = "boss" + std::to_string(group["enemyType"].get<int>() / 1000);
        ASSERT_FALSE(boss.empty());
        auto dir = freshDir("boss-" + std::to_string(stage));
        RunResult r = runGame("--headless --autopilot --start-level " + where + " --hero-level 60 --seed 1 --data-dir " +
                              dir.string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        auto j = reportOf(r);
        ASSERT_TRUE(j.is_object()) << r.out;
        EXPECT_EQ(j["result"], "win") << r.out;
        EXPECT_GE(j["kills"].value(boss, 0), 1) << boss << " " << r.out;
        std::filesystem::remove_all(dir);
    }
}

// Same seed, same input script: the same final report and the same final frame. The
// script steps the hero back, jumps and dashes over the autopilot's own presses, and a run
// without it ends elsewhere, so the script really is part of what is replayed.
TEST(AppRun, AutopilotRunWithTheSameSeedAndScriptIsReproducible) {
    auto dir = freshDir("repro");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "keys.txt") << "14s key down A\n+90 key up A\n17s key down K\n+4 key up K\n"
                                        "19s key down L\n+2 key up L\n";
    auto run = [&](const std::string& name, bool script) {
        std::string args = "--headless --autopilot --start-level 0:0 --seed 5 --frames 1500 --data-dir " + (dir / name).string() +
                           " --screenshot " + (dir / (name + ".png")).string();
        if (script) args += " --input-script " + (dir / "keys.txt").string();
        RunResult r = runGame(args);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        return r.out.substr(0, r.out.find('\n'));
    };
    std::string first = run("a", true), second = run("b", true);
    run("plain", false);
    auto j = nlohmann::json::parse(first, nullptr, false);
    ASSERT_TRUE(j.is_object()) << first;
    EXPECT_EQ(j["scene"], 2);  // in the level, not still in the menus
    EXPECT_EQ(j["state"], "playing");
    EXPECT_EQ(first, second);
    std::string a = fileBytes(dir / "a.png");
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == fileBytes(dir / "b.png")) << "the final frames differ";
    EXPECT_FALSE(a == fileBytes(dir / "plain.png")) << "the script changed nothing";
    std::filesystem::remove_all(dir);
}

// Pictures to look at, kept in the build folder: a crowded wave of a later level of the
// first map, and boss 1 in the last wave of level 0:9. The frames were picked by eye.
TEST(AppRun, ScreenshotsOfACrowdedWaveAndOfTheFirstBoss) {
    struct Shot {
        const char* file;
        int stage, level;
        int frames;
        bool bossWave;   // the frame falls in the level's boss wave
        int minEnemies;  // the wave sends at least this many
        int heroLevel;   // 0: a new hero
    };
    // A level-12 hero reaches boss 1 and trades blows with it under its falling rocks.
    const Shot shots[] = {
        {"wave_crowded.png", 0, 7, 1200, false, 5, 0},
        {"boss1.png", 0, 9, 3300, true, 1, 12},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        auto png = std::filesystem::path(FB_BINARY_DIR) / s.file;
        std::filesystem::remove(png);
        auto dir = s.heroLevel > 0 ? heroDir(s.file, s.heroLevel) : freshDir(s.file);
        std::string where = std::to_string(s.stage) + ":" + std::to_string(s.level);
        RunResult r = runGame("--headless --autopilot --start-level " + where + " --seed 1 --frames " + std::to_string(s.frames) +
                              " --data-dir " + dir.string() + " --screenshot " + png.string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        auto j = reportOf(r);
        ASSERT_TRUE(j.is_object()) << r.out;
        EXPECT_EQ(j["scene"], 2);
        EXPECT_EQ(j["state"], "playing");  // mid-fight: neither won nor lost
        auto level = levelFile(s.stage, s.level);
        ASSERT_TRUE(level.is_object());
        const auto& waves = level["listTurn"];
        int wave = j["wave"].get<int>();
        ASSERT_GE(wave, 1);
        ASSERT_LE(wave, static_cast<int>(waves.size()));
        bool bossWave = false;
        int enemies = 0;
        for (const auto& g : waves[wave - 1]["listEnemy"]) {
            bossWave = bossWave || g.value("isBoss", false);
            enemies += g.value("count", 0);
        }
        EXPECT_EQ(bossWave, s.bossWave) << "wave " << wave;
        EXPECT_GE(enemies, s.minEnemies) << "wave " << wave;
        expectDrawnFrame(png);
        std::filesystem::remove_all(dir);
    }
}

TEST(AppOptions, ParsesEveryOption) {
    ParseResult r = parseAppOptions({"--headless", "--frames", "12", "--data-dir", "d", "--seed", "99", "--screenshot", "s.png"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.seed, 99u);
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_NE(parseAppOptions({"--frames", "1x"}).error.find("--frames"), std::string::npos);
    // --hero picks one of the five heroes for a straight-to-play run only.
    ParseResult h = parseAppOptions({"--start-level", "0:0", "--hero", "3"});
    EXPECT_TRUE(h.error.empty()) << h.error;
    EXPECT_EQ(h.options.hero, 3);
    EXPECT_TRUE(parseAppOptions({"--survival", "--hero", "5"}).error.empty());
    for (const char* bad : {"0", "6", "x", "2.5", ""})
        EXPECT_NE(parseAppOptions({"--start-level", "0:0", "--hero", bad}).error.find("--hero wants"), std::string::npos)
            << bad;
    EXPECT_NE(parseAppOptions({"--hero", "2"}).error.find("--start-level or --survival"), std::string::npos);
    // --store chooses how the stand-in store answers purchases.
    ParseResult st = parseAppOptions({"--store", "pending"});
    ASSERT_TRUE(st.error.empty()) << st.error;
    EXPECT_EQ(st.options.store, StoreOutcome::pending);
    EXPECT_NE(parseAppOptions({"--store", "yes"}).error.find("--store wants ok, cancel, fail or pending"), std::string::npos);
    // --novice is the autopilot with a new player's hands.
    ParseResult n = parseAppOptions({"--novice"});
    EXPECT_TRUE(n.options.autopilot && n.options.novice);
    EXPECT_FALSE(parseAppOptions({"--autopilot"}).options.novice);
    // --fps shows the frame counter; it changes nothing a recording keeps.
    ParseResult f = parseAppOptions({"--fps"});
    EXPECT_TRUE(f.options.fps);
    EXPECT_TRUE(f.options.simulationArgs.empty());
    EXPECT_FALSE(parseAppOptions({}).options.fps);
}

// The frame counter smooths the real frame time (a tenth of each change) and shows whole
// frames a second; the game's time scale does not touch it.
TEST(FPSDisplay, SmoothsTheRealFrameTimeAndShowsWholeFramesASecond) {
    World world;
    createFPSDisplay(world);
    world.step(0.0f);
    FPSDisplay& fps = *world.find("FPSDisplay")->getComponent<FPSDisplay>();
    EXPECT_EQ(fps.txtFps(), "FPS: 0");
    world.time().setTimeScale(0);  // a pause
    for (int i = 0; i < 10; ++i) world.step(1.0f / 60);
    EXPECT_EQ(fps.txtFps(), "FPS: 60");
    world.step(1.0f / 30);  // one slow frame moves it a tenth of the way: 1 / (1/60 + 1/600)
    EXPECT_EQ(fps.txtFps(), "FPS: 55");
    for (int i = 0; i < 200; ++i) world.step(1.0f / 30);
    EXPECT_EQ(fps.txtFps(), "FPS: 30");
}

// ---------------------------------------------------------------- level HUD and results end to end

namespace {
// An autopilot run of campaign level `where` (STAGE:LEVEL) from `dir` with the given ads outcome.
RunResult runLevel(const std::filesystem::path& dir, const char* where, const char* ads, int frames,
                   const std::string& extra = "", int seed = 1) {
    return runGame("--headless --autopilot --start-level " + std::string(where) + " --seed " + std::to_string(seed) + " --ads " +
                   std::string(ads) + " --frames " + std::to_string(frames) + " --data-dir " + dir.string() + " " + extra);
}
RunResult runLevel0(const std::filesystem::path& dir, const char* ads, int frames, const std::string& extra = "", int seed = 1) {
    return runLevel(dir, "0:0", ads, frames, extra, seed);
}

nlohmann::json jsonFile(const std::filesystem::path& path) { return nlohmann::json::parse(fileBytes(path), nullptr, false); }

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A screenshot's pixels.
class Shot {
public:
    explicit Shot(const std::filesystem::path& png) {
        if (SDL_Surface* raw = IMG_Load(png.string().c_str())) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Shot() { SDL_FreeSurface(s_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool ok() const { return s_ && s_->w == 1280 && s_->h == 720; }
    Rgb at(int x, int y) const {
        uint32_t p = static_cast<uint32_t*>(s_->pixels)[y * s_->pitch / 4 + x];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    }
    // Pixels of the box [x0, x1) × [y0, y1) that pass `test`.
    template <class Test>
    int count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(at(x, y)) ? 1 : 0;
        return n;
    }

private:
    SDL_Surface* s_ = nullptr;
};

bool greenButton(Rgb p) { return p.g > p.r + 50 && p.g > p.b + 50; }
bool redButton(Rgb p) { return p.r > p.g + 80 && p.r > p.b + 80; }
bool panelFace(Rgb p) { return p.b > p.r && p.r + p.g + p.b < 270; }  // the dark steel of every panel
bool expBlue(Rgb p) { return p.b > 200 && p.g > 150 && p.r < 130; }
bool warningRed(Rgb p) { return p.r > 200 && p.g < 140 && p.b < 140; }

// The revive offer: Yes and No side by side on a panel in the middle of the screen.
bool reviveOfferShown(const Shot& s) {
    return greenButton(s.at(440, 460)) && redButton(s.at(680, 460)) && panelFace(s.at(640, 260)) &&
           panelFace(s.at(640, 370));
}
// The game-over panel: Replay and Quit at its foot.
bool gameOverShown(const Shot& s) {
    return greenButton(s.at(420, 560)) && redButton(s.at(680, 560)) && panelFace(s.at(900, 250)) &&
           panelFace(s.at(900, 420));
}

const std::filesystem::path kShots = FB_BINARY_DIR;
// A seed whose autopilot win of level 1 drops one item (level 1 drops at 60%, so not every seed does).
constexpr int kOneDropSeed = 2;
// Far too hard for a new hero: the first level of map 3, its enemies at level 13.
constexpr const char* kTooHard = "2:0";
}  // namespace

// A win saves everything as the panel shows: coins and gems in the wallet, the dropped
// item in the bag, stars and the next level in the campaign. The panel shows what it paid,
// the experience bar in step with its percentage and no bag warning with room to spare.
TEST(AppLevelEnd, AutopilotWinSavesCoinsGemsItemsAndProgress) {
    auto dir = heroDir("win", 10);
    auto shot = kShots / "win.png";
    RunResult r = runLevel0(dir, "fill", 8000, "--screenshot " + shot.string(), kOneDropSeed);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_EQ(reportOf(r)["state"], "win") << r.out;

    nlohmann::json wallet = jsonFile(dir / "DataCoin.json");
    EXPECT_GT(wallet["coin"].get<int64_t>(), 1000);  // the shipped wallet holds 1000
    EXPECT_GT(wallet["gem"].get<int64_t>(), 0);      // the first-clear gems
    nlohmann::json bag = jsonFile(dir / "DataItem.json");
    ASSERT_TRUE(bag["listData"].is_array());
    EXPECT_GE(bag["listData"].size(), 1u);  // this seed's win drops an item
    nlohmann::json map = jsonFile(dir / "DataMap.json");
    const nlohmann::json& levels = map["listStage"][0]["listLevel"];
    EXPECT_EQ(levels[0]["status"], 2);  // passed
    EXPECT_GE(levels[0]["star"].get<int>(), 1);
    EXPECT_TRUE(levels[0]["isReward"].get<bool>());
    EXPECT_EQ(levels[1]["status"], 1);  // open
    EXPECT_EQ(levels[2]["status"], 0);  // still locked
    nlohmann::json hero = jsonFile(dir / "DataPlayer1.json");
    EXPECT_GT(hero["exp"].get<double>(), 0.0);

    Shot s(shot);
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(panelFace(s.at(1000, 420)));
    EXPECT_TRUE(greenButton(s.at(945, 600)));  // Next
    // No level gained: the bar is filled part way, never to its end.
    ASSERT_EQ(hero["currentLevel"], 10);
    EXPECT_TRUE(expBlue(s.at(560, 300)));
    EXPECT_FALSE(expBlue(s.at(940, 300)));
    // The bag had room for everything: no "Your bag is full!".
    EXPECT_LT(s.count(500, 490, 780, 530, warningRed), 20);
    std::filesystem::remove_all(dir);
}

// A new hero on a level far too hard for it dies. With a video to show, the revive offer comes up and
// watching it brings the hero back into play; without one the game-over panel follows.
TEST(AppLevelEnd, WeakHeroDiesThenRevivesByVideoOrFallsToGameOver) {
    // The first frame (in steps of 1.5 s) that shows the revive offer; before it the hero
    // fights, then lies dead for a moment.
    int offer = 0;
    for (int frames = 300; frames <= 7200 && !offer; frames += 90) {
        auto dir = freshDir("revive-scan");
        auto shot = dir / "scan.png";
        RunResult r = runLevel(dir, kTooHard, "fill", frames, "--screenshot " + shot.string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        Shot s(shot);
        ASSERT_TRUE(s.ok());
        if (reviveOfferShown(s)) {
            EXPECT_EQ(reportOf(r)["state"], "gameover");
            std::filesystem::copy_file(shot, kShots / "revive.png", std::filesystem::copy_options::overwrite_existing);
            offer = frames;
        } else {
            ASSERT_FALSE(gameOverShown(s)) << "frame " << frames;  // no game over before the offer
        }
        std::filesystem::remove_all(dir);
    }
    ASSERT_GT(offer, 0) << "the hero never died";

    // Yes: the video plays for 8 s, then the hero is back, the offer gone.
    {
        auto dir = freshDir("revive-yes");
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "yes.txt") << offer << " pointer down 440 460\n+1 pointer up\n";
        auto shot = dir / "revived.png";
        RunResult r = runLevel(dir, kTooHard, "fill", offer + 9 * 60,
                                "--input-script " + (dir / "yes.txt").string() + " --screenshot " + shot.string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(reportOf(r)["state"], "playing") << r.out;
        Shot s(shot);
        ASSERT_TRUE(s.ok());
        EXPECT_FALSE(reviveOfferShown(s));
        EXPECT_FALSE(gameOverShown(s));
        std::filesystem::remove_all(dir);
    }

    // No video to show: no offer, the game-over panel instead; the empty hit-point bar.
    {
        auto dir = freshDir("revive-nofill");
        auto shot = kShots / "gameover.png";
        RunResult r = runLevel(dir, kTooHard, "nofill", offer + 10 * 60, "--screenshot " + shot.string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(reportOf(r)["state"], "gameover") << r.out;
        Shot s(shot);
        ASSERT_TRUE(s.ok());
        EXPECT_TRUE(gameOverShown(s));
        EXPECT_FALSE(reviveOfferShown(s));
        EXPECT_EQ(s.count(140, 80, 360, 92, redButton), 0);  // a dead hero's bar holds no red (the ribbon covers its end)
        std::filesystem::remove_all(dir);
    }
}

// The HUD in play (portrait, a full hit-point bar, the pause button) and, after Escape,
// the pause panel over a stopped game.
TEST(AppLevelEnd, HudInPlayAndThePausePanel) {
    auto dir = heroDir("hud", 10);
    // Frame 300: mid-fight, the hero striking among the goblins.
    RunResult play = runLevel0(dir, "nofill", 300, "--screenshot " + (kShots / "hud_play.png").string());
    ASSERT_EQ(play.exitCode, 0) << play.out;
    EXPECT_EQ(reportOf(play)["state"], "playing");
    {
        Shot s(kShots / "hud_play.png");
        ASSERT_TRUE(s.ok());
        EXPECT_GT(s.count(140, 80, 440, 92, redButton), 2000);  // the hit-point bar
        Rgb pause = s.at(1200, 40);
        EXPECT_GT(pause.b, pause.r + 60);  // the blue pause button
        EXPECT_FALSE(panelFace(s.at(640, 285)) && panelFace(s.at(450, 520)));  // no panel open
    }

    dir = heroDir("pause", 10);
    std::ofstream(dir / "esc.txt") << "400 key down Escape\n+1 key up Escape\n";
    RunResult paused = runLevel0(dir, "nofill", 800,
                                 "--input-script " + (dir / "esc.txt").string() + " --screenshot " +
                                     (kShots / "pause.png").string());
    ASSERT_EQ(paused.exitCode, 0) << paused.out;
    nlohmann::json j = reportOf(paused);
    EXPECT_LT(j["time"].get<double>(), 7.0);  // game time stopped at the Escape (frame 400: 6.7 s)
    Shot s(kShots / "pause.png");
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(greenButton(s.at(520, 370)));  // Resume
    EXPECT_TRUE(redButton(s.at(520, 530)));    // Quit
    EXPECT_TRUE(panelFace(s.at(640, 285)));
    EXPECT_TRUE(panelFace(s.at(450, 520)));
    std::filesystem::remove_all(freshDir("hud"));
    std::filesystem::remove_all(dir);
}

// Without --frames a headless autopilot run of a level ends by itself once the level's
// result shows: the exit line names the result, the frame of the end and the kills by kind.
// A won level kills exactly what its file sends; a survival run ends lost (the revive
// offer, which the autopilot never takes, counts as the end). --frames stays a cap.
TEST(AppRun, AutopilotLevelRunEndsByItselfAtItsResult) {
    const nlohmann::json level = levelFile(0, 0);
    nlohmann::json sent = nlohmann::json::object();  // what level 0:0 sends, by kind
    for (const auto& wave : level["listTurn"])
        for (const auto& g : wave["listEnemy"]) {
            const std::string kind = "enemy" + std::to_string(g["enemyType"].get<int>());
            sent[kind] = sent.value(kind, 0) + g["count"].get<int>();
        }
    struct Case {
        const char* name;
        const char* mode;
        int heroLevel;  // 0: a new hero
        const char* result;
    } cases[] = {
        {"end-win", "--start-level 0:0", 0, "win"},
        {"end-lose", "--survival", 0, "lose"},  // survival never ends but in a loss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = c.heroLevel ? heroDir(c.name, c.heroLevel) : freshDir(c.name);
        RunResult r = runGame("--headless --autopilot " + std::string(c.mode) + " --seed 1 --data-dir " + dir.string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        auto j = reportOf(r);
        ASSERT_TRUE(j.is_object()) << r.out;
        EXPECT_EQ(j["scene"], 2);
        EXPECT_EQ(j["result"], c.result) << r.out;
        EXPECT_EQ(j["endFrame"], j["frames"]) << r.out;
        EXPECT_GT(j["frames"].get<int>(), 600) << r.out;
        ASSERT_TRUE(j["kills"].is_object()) << r.out;
        if (std::string(c.result) == "win") {
            EXPECT_EQ(j["state"], "win");
            EXPECT_EQ(j["kills"], sent) << r.out;
        } else {
            EXPECT_EQ(j["state"], "gameover");
        }
        std::filesystem::remove_all(dir);
    }
    // A cap before the end: the run stops there, the level not over.
    auto dir = freshDir("end-cap");
    RunResult r = runGame("--headless --autopilot --start-level 0:0 --seed 1 --frames 300 --data-dir " + dir.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    auto j = reportOf(r);
    EXPECT_EQ(j["frames"], 300);
    EXPECT_EQ(j["result"], "none") << r.out;
    EXPECT_FALSE(j.contains("endFrame")) << r.out;
    std::filesystem::remove_all(dir);
}

// --hero-level plays the run with the hero at that level on a throwaway copy of its
// record: a level-1 hero beats boss 1 at level 60, and its own record is left as it was.
TEST(AppRun, HeroLevelPlaysACopyAndLeavesThePlayersHeroAlone) {
    auto dir = freshDir("hero-level");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "DataPlayer1.json") << nlohmann::json({{"isUnlock", true}, {"currentLevel", 1}, {"exp", 3.5}}).dump();
    const std::string before = fileBytes(dir / "DataPlayer1.json");
    RunResult r = runGame("--headless --autopilot --start-level 0:9 --hero-level 60 --seed 1 --data-dir " + dir.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    auto j = reportOf(r);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j["result"], "win") << r.out;
    EXPECT_GE(j["kills"].value("boss1", 0), 1) << r.out;
    EXPECT_EQ(fileBytes(dir / "DataPlayer1.json"), before);
    // No copy of the hero at level 60 stays behind in the data folder.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        auto record = nlohmann::json::parse(fileBytes(entry.path()), nullptr, false);
        EXPECT_FALSE(record.is_object() && record.value("currentLevel", 0) == 60) << entry.path();
    }
    std::filesystem::remove_all(dir);
}

// Every stage fights with every kind its level files name: a level-60 hero wins a short
// level of each stage, no group is skipped for want of a template, and the exit line's
// kills by kind show each kind the level file names. (Stage 7's first level once stood the
// hero idle with the priestess's deeplings pressed against its back at a wall.)
TEST(AppRun, EveryStageSpawnsAndWinsWithEveryKindItsLevelNames) {
    const struct {
        int stage, level;  // short levels, none of them a boss level
    } levels[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}, {6, 1}, {7, 0}, {8, 1}, {9, 0}};
    auto dir = freshDir("every-stage");
    for (const auto& l : levels) {
        const std::string at = std::to_string(l.stage) + ":" + std::to_string(l.level);
        SCOPED_TRACE(at);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string errors = (dir / "errors.txt").string();
        RunResult r = runGame("--headless --autopilot --start-level " + at + " --hero-level 60 --seed 1 --data-dir " +
                                  (dir / "data").string(), errors);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(fileBytes(errors).find("no template"), std::string::npos);
        auto j = reportOf(r);
        ASSERT_TRUE(j.is_object()) << r.out;
        EXPECT_EQ(j["result"], "win") << r.out;
        const int number = l.stage * 10 + l.level + 1;
        auto file = nlohmann::json::parse(fileBytes(std::filesystem::path(FB_SOURCE_DIR) / "content" /
                                                    ("level" + std::to_string(number) + ".json")));
        std::set<int> named;
        for (const auto& wave : file["listTurn"])
            for (const auto& group : wave["listEnemy"]) named.insert(group["enemyType"].get<int>());
        ASSERT_FALSE(named.empty());
        for (int kind : named) {
            const std::string name = kind >= 1000 ? "boss" + std::to_string(kind / 1000) : "enemy" + std::to_string(kind);
            EXPECT_GE(j["kills"].value(name, 0), 1) << name << " in " << r.out;
        }
    }
    std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- saves that fail or are cut short

namespace {
// Every file a level-1 win from a hero-only folder writes, and the journal of its group.
const char* const kSaveNames[] = {"DataMap.json",     "DataCoin.json",    "DataItem.json",    "DataPlayer1.json",
                                  "DataPlayer2.json", "DataPlayer3.json", "DataPlayer4.json", "DataPlayer5.json",
                                  "prefs.json",       "SaveJournal.json"};
constexpr int kWinFrames = 1900;  // a level-60 hero has won level 1 by then (frame ~1750)
constexpr int kStrongHero = 60;

std::string winArgs(const std::filesystem::path& dir) {
    return "--headless --autopilot --start-level 0:0 --seed 1 --ads nofill --frames " + std::to_string(kWinFrames) +
           " --data-dir " + dir.string();
}

// What a folder holds of the level-1 win: 1 all of it, 0 none of it, -1 a mix.
int winSaved(const std::filesystem::path& dir, std::string& what) {
    auto value = [&](const char* file, auto get, auto fallback) {
        auto j = jsonFile(dir / file);
        return j.is_object() ? get(j) : fallback;
    };
    const bool passed = value("DataMap.json", [](const nlohmann::json& m) { return m["listStage"][0]["listLevel"][0]["status"] == 2; }, false);
    const bool coins = value("DataCoin.json", [](const nlohmann::json& w) { return w["coin"].get<int64_t>() > 1000; }, false);
    const bool gems = value("DataCoin.json", [](const nlohmann::json& w) { return w["gem"].get<int64_t>() > 0; }, false);
    const bool item = value("DataItem.json", [](const nlohmann::json& b) { return !b["listData"].empty(); }, false);
    const bool exp = value("DataPlayer1.json", [](const nlohmann::json& h) { return h["exp"].get<double>() > 0; }, false);
    what = std::string("passed ") + (passed ? "yes" : "no") + ", coins " + (coins ? "yes" : "no") + ", gems " +
           (gems ? "yes" : "no") + ", item " + (item ? "yes" : "no") + ", exp " + (exp ? "yes" : "no");
    const int n = passed + coins + gems + item + exp;
    return n == 5 ? 1 : n == 0 ? 0 : -1;
}
}  // namespace

// A data folder that takes no writes (a folder stands in the way of every staging file):
// the game plays on and wins, the banner says progress could not be saved and why, the
// exit line counts the failed saves and the run fails. With the folder writable again
// the same win saves everything and the run passes.
TEST(AppSaves, AFolderThatTakesNoWritesShowsTheNoticeAndFailsTheRun) {
    auto dir = heroDir("nosave", kStrongHero);
    const std::string hero = fileBytes(dir / "DataPlayer1.json");
    for (const char* name : kSaveNames) std::filesystem::create_directories(dir / (std::string(name) + ".tmp"));
    auto shot = kShots / "save_failed.png";
    RunResult r = runGame(winArgs(dir) + " --screenshot " + shot.string());
    EXPECT_EQ(r.exitCode, 4) << r.out;
    auto j = reportOf(r);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j["state"], "win");
    EXPECT_GT(j["saveErrors"].get<int>(), 0);
    EXPECT_EQ(fileBytes(dir / "DataPlayer1.json"), hero);
    EXPECT_FALSE(std::filesystem::exists(dir / "DataCoin.json"));
    {
        Shot s(shot);
        ASSERT_TRUE(s.ok());
        // The banner: deep red below the top row, framed in gold, with light text on it.
        auto bannerRed = [](Rgb p) { return p.r > 80 && p.r < 140 && p.g < 40 && p.b < 40; };
        EXPECT_GT(s.count(300, 112, 980, 176, bannerRed), 15000);
        EXPECT_GT(s.count(300, 112, 980, 176, [](Rgb p) { return p.r > 200 && p.g > 200; }), 500);
    }

    for (const char* name : kSaveNames) std::filesystem::remove(dir / (std::string(name) + ".tmp"));
    RunResult again = runGame(winArgs(dir));
    EXPECT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(reportOf(again)["saveErrors"], 0);
    std::string what;
    EXPECT_EQ(winSaved(dir, what), 1) << what;
    std::filesystem::remove_all(dir);
}

// The real game killed at every file step around a win (each create, link, rename and
// delete from just before the win's journal to just after its last file, found by
// tracing one run; the writes and flushes between them only fill staging files, which
// nothing reads): the next start leaves all of the win or none of it.
TEST(AppSaves, KilledAtEveryFileStepOfAWinTheNextStartHasAllOrNone) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    const char* kSteps = "openat,link,rename,unlink";
    auto base = heroDir("kill", kStrongHero);
    auto work = freshDir("kill-runs");
    std::filesystem::create_directories(work);

    // One traced run: the invocation number of every step, per system call.
    {
        auto dir = work / "trace";
        std::filesystem::copy(base, dir);
        // LeakSanitizer cannot run under a tracer; a sanitized build checks leaks in the
        // untraced runs.
        std::string cmd = "ASAN_OPTIONS=detect_leaks=0 strace -o " + (work / "trace.log").string() + " -e trace=" + kSteps + " " + FB_GAME_EXE + " " +
                          winArgs(dir) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    struct Step {
        std::string call;
        int n;  // the call's invocation number in the run
        std::string line;
    };
    std::vector<Step> steps;
    std::map<std::string, int> seen;
    {
        std::ifstream log(work / "trace.log");
        for (std::string line; std::getline(log, line);) {
            auto paren = line.find('(');
            if (paren == std::string::npos || line.starts_with("+++") || line.starts_with("---")) continue;
            std::string call = line.substr(0, paren);
            steps.push_back({call, ++seen[call], line});
        }
    }
    auto at = [&](const std::string& text, bool last) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(steps.size()); ++i)
            if (steps[i].line.find(text) != std::string::npos && (last || found < 0)) found = i;
        return found;
    };
    const int first = at("SaveJournal.json.tmp", false), end = at("unlink(\"" + (work / "trace").string() + "/SaveJournal.json\"", true);
    ASSERT_GE(first, 0) << "the traced run saved no win";
    ASSERT_GT(end, first);
    std::vector<int> moments;
    for (int i = std::max(0, first - 4); i < static_cast<int>(steps.size()) && i <= end + 4; ++i) {
        const std::string& line = steps[i].line;
        const bool changesNothing = steps[i].call == "openat" && line.find("O_CREAT") == std::string::npos;
        if (!changesNothing) moments.push_back(i);
    }

    // Killed at each step, a few runs side by side.
    int none = 0, all = 0;
    constexpr size_t kSideBySide = 4;
    for (size_t batch = 0; batch < moments.size(); batch += kSideBySide) {
        std::vector<std::pair<int, FILE*>> runs;
        for (size_t k = batch; k < moments.size() && k < batch + kSideBySide; ++k) {
            const int i = moments[k];
            auto dir = work / ("run" + std::to_string(i));
            std::filesystem::copy(base, dir);
            std::string cmd = "strace -o /dev/null -e trace=" + steps[i].call + " -e inject=" + steps[i].call +
                              ":signal=SIGKILL:when=" + std::to_string(steps[i].n) + " " + FB_GAME_EXE + " " + winArgs(dir) +
                              " >/dev/null 2>&1; echo $?";
            runs.emplace_back(i, popen(cmd.c_str(), "r"));
        }
        for (auto& [i, p] : runs) {
            ASSERT_NE(p, nullptr);
            char code[16] = {};
            fread(code, 1, sizeof code - 1, p);
            pclose(p);
            SCOPED_TRACE("killed at " + steps[i].line);
            EXPECT_EQ(std::atoi(code), 128 + SIGKILL);
            auto dir = work / ("run" + std::to_string(i));
            RunResult next = runGame("--headless --frames 1 --data-dir " + dir.string());  // the next start
            EXPECT_EQ(next.exitCode, 0) << next.out;
            EXPECT_FALSE(std::filesystem::exists(dir / "SaveJournal.json"));
            std::string what;
            int saved = winSaved(dir, what);
            EXPECT_NE(saved, -1) << what;
            none += saved == 0;
            all += saved == 1;
        }
    }
    EXPECT_GT(none, 0) << "no kill came before the win landed";
    EXPECT_GT(all, 0) << "no kill came after the win landed";
    std::filesystem::remove_all(work);
    std::filesystem::remove_all(base);
}

// The real game in level 1, played by zero-length key taps: each press shows in the status
// file on its frame, and the hero's lines follow what it does (facing, a walk, the attack).
TEST(AppRun, StatusLinesFollowTheHeroThroughZeroLengthTaps) {
    auto dir = freshDir("hero-status");
    std::filesystem::create_directories(dir);
    const auto script = dir / "taps.txt", status = dir / "status.jsonl";
    std::ofstream(script) << "0 wait state playing\n+60 key tap A\n+30 key down D\n+30 key up D\n+30 key tap J\n+60 key tap K\n+10 wait state playing\n";
    RunResult r = runGame("--headless --start-level 0:0 --seed 1 --ads nofill --quit-after-script --data-dir " +
                          dir.string() + " --input-script " + script.string() + " --status-file " + status.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::vector<nlohmann::json> lines;
    std::ifstream in(status);
    for (std::string text; std::getline(in, text);)
        if (auto j = nlohmann::json::parse(text, nullptr, false); j.is_object() && j.contains("hero")) lines.push_back(j);
    ASSERT_FALSE(lines.empty());
    const nlohmann::json& first = lines.front()["hero"];
    for (const char* field : {"animation", "x", "y", "facing", "hp"}) EXPECT_TRUE(first.contains(field)) << field;
    // Every tap shows as pressed, and the hero answers within a frame.
    struct Case {
        const char* button;
        std::function<bool(const nlohmann::json& before, const nlohmann::json& now)> answered;
    } cases[] = {
        {"MoveLeft", [](const auto&, const auto& now) { return now["facing"] == "left"; }},
        {"MoveRight", [](const auto& before, const auto& now) { return now["facing"] == "right" && now["x"] > before["x"]; }},
        {"Attack", [](const auto& before, const auto& now) { return now["animation"] != before["animation"]; }},
        {"Jump", [](const auto& before, const auto& now) { return now["y"] > before["y"]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        size_t at = 0;
        while (at < lines.size() && !(lines[at].contains("pressed") && lines[at]["pressed"][0] == c.button)) ++at;
        ASSERT_LT(at, lines.size()) << "the press never showed";
        ASSERT_GT(at, 0u);
        const long frame = lines[at]["frames"].get<long>();
        bool answered = false;
        for (size_t k = at; k < lines.size() && lines[k]["frames"].get<long>() <= frame + 1 + (c.button == std::string("MoveRight") ? 30 : 0); ++k)
            answered = answered || c.answered(lines[at - 1]["hero"], lines[k]["hero"]);
        EXPECT_TRUE(answered);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace fb
