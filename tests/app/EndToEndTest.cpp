// The real game from an empty data folder: splash, the home screen's Play into the
// first-run tutorial, won by the autopilot, back to the map, level 1's briefing and Play,
// level 1 won by the autopilot, and the win panel's Next to level 2's briefing. Once
// headless with scripted clicks, once in a real window under Xvfb with real X mouse
// clicks. Both end by reading the save files the run left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/Viewport.h"

namespace fb {

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

// A real button of the flow and the canvas point (1280×720) where the player clicks it:
// its centre once it has come to rest.
struct Click {
    const char* button;
    int x, y;
};
constexpr Click kHomePlay{"BtnPlay", 640, 520};      // the home screen's Play
constexpr Click kLevel1{"Level1", 170, 560};         // the map's first level
constexpr Click kBriefingPlay{"BtnPlay", 930, 592};  // the briefing's Play
constexpr Click kWinNext{"btnNext", 870, 590};       // the win panel's Next
constexpr Click kAdCorner{"Corner", 1188, 54};       // a full-screen ad's Skip / Close (a window's player closes it)

constexpr int kFrameLimit = 20000;  // far more than the flow needs (about 4,000)

// A scratch folder of this test process; removed first if a run before left it.
fs::path scratch(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("fiveblades-e2e-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

json jsonFile(const fs::path& path) { return json::parse(fileText(path), nullptr, false); }

// The complete lines of a status file (the last one may still be being written).
std::vector<json> statusLines(const fs::path& path) {
    std::vector<json> lines;
    std::string text = fileText(path);
    size_t pos = 0;
    for (size_t end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1) {
        json j = json::parse(text.substr(pos, end - pos), nullptr, false);
        if (j.is_object()) lines.push_back(std::move(j));
    }
    return lines;
}

// The status shows the button clickable at the flow's point for it.
bool showsClickable(const json& status, const Click& c) {
    const json& b = status.value("buttons", json::object());
    return b.contains(c.button) && b[c.button] == json::array({c.x, c.y});
}

// What every way through the flow must leave: the scenes in order, the tutorial paying
// nothing, level 1 saved as passed with its stars, level 2 open, level 3 locked, and the
// wallet raised by exactly what the win panel paid, which is the coins picked up plus the
// level's coins for each star earned, and its first-clear gems.
void expectLevelOneWonAndPaid(const fs::path& data, const std::vector<json>& lines) {
    ASSERT_FALSE(lines.empty());
    std::vector<int> scenes;
    for (const json& l : lines)
        if (scenes.empty() || scenes.back() != l["scene"]) scenes.push_back(l["scene"]);
    ASSERT_EQ(scenes, (std::vector<int>{0, 1, 2, 1, 2, 1}));  // splash, menu, tutorial, menu, level 1, menu

    // Index of the first line at or after `from` that passes `test`.
    auto first = [&](size_t from, const std::function<bool(const json&)>& test) {
        while (from < lines.size() && !test(lines[from])) ++from;
        return from;
    };
    auto inScene = [](int s) { return [s](const json& l) { return l["scene"] == s; }; };
    size_t menu = first(0, inScene(1));
    size_t tutorial = first(menu, inScene(2));
    size_t back = first(tutorial, inScene(1));
    size_t level = first(back, inScene(2));
    size_t paid = first(level, [](const json& l) { return l.contains("pay"); });
    ASSERT_LT(paid, lines.size()) << "the win panel never showed";
    const json& beforePlay = lines[level - 1];  // level 1's briefing, the moment Play went down
    const json& pay = lines[paid]["pay"];
    const json& last = lines.back();

    EXPECT_EQ(lines[back]["coin"], lines[menu]["coin"]) << "the tutorial pays no coins";
    EXPECT_EQ(lines[back]["gem"], lines[menu]["gem"]) << "the tutorial pays no gems";
    EXPECT_EQ(beforePlay["popup"], "MissionTarget");
    EXPECT_EQ(beforePlay["level"], 0);
    EXPECT_EQ(last["popup"], "MissionTarget");  // level 2's briefing
    EXPECT_EQ(last["stage"], 0);
    EXPECT_EQ(last["level"], 1);

    json map = jsonFile(data / "DataMap.json");
    ASSERT_TRUE(map.is_object());
    const json& levels = map["listStage"][0]["listLevel"];
    EXPECT_EQ(levels[0]["status"], 2);  // passed
    int stars = levels[0]["star"].get<int>();
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
    EXPECT_EQ(levels[1]["status"], 1);  // open
    EXPECT_EQ(levels[2]["status"], 0);  // locked

    json drop = jsonFile(fs::path(FB_SOURCE_DIR) / "content" / "DataItemDrop.json")["listData"][0];
    int64_t starCoins = 0;
    for (int i = 0; i < stars; ++i) starCoins += drop["coin"][i].get<int64_t>();
    EXPECT_EQ(pay["coin"].get<int64_t>(), pay["picked"].get<int64_t>() + starCoins);
    EXPECT_EQ(pay["gem"], drop["gem"]);

    json wallet = jsonFile(data / "DataCoin.json");
    ASSERT_TRUE(wallet.is_object());
    EXPECT_EQ(wallet["coin"].get<int64_t>(), beforePlay["coin"].get<int64_t>() + pay["coin"].get<int64_t>());
    EXPECT_EQ(wallet["gem"].get<int64_t>(), beforePlay["gem"].get<int64_t>() + pay["gem"].get<int64_t>());
    EXPECT_EQ(wallet["coin"], last["coin"]);
}

// ---- The real window

bool haveCommand(const char* name) { return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0; }

// The game in a window of its own X server (xvfb-run), clicked with xdotool.
class WindowRun {
public:
    // Starts the game with `args` and a status file; its X server, window and process id
    // are found at the first click.
    WindowRun(const fs::path& work, const std::string& args) : work_(work) {
        // The free server number is searched from one of this process's own, so that tests
        // starting servers side by side do not race for the same one.
        std::string server = std::to_string(100 + getpid() % 800);
        std::string game = std::string(FB_GAME_EXE) + " " + args + " --status-file " + status_.string();
        std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -n " + server + " -s '-screen 0 1280x720x24' sh -c 'echo \"$DISPLAY " +
                          "$XAUTHORITY $$\" > " + (work / "x11").string() + "; exec " + game + "' >" +
                          (work / "game.log").string() + " 2>&1";
        child_ = fork();
        if (child_ == 0) {
            setpgid(0, 0);  // one group: the server and the game go together if it must be killed
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~WindowRun() { stop(); }

    const fs::path& statusFile() const { return status_; }

    // Waits until the last status line passes `test`; false (after `seconds`) when it never does.
    bool waitFor(const std::function<bool(const json&)>& test, double seconds = 60) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            auto lines = statusLines(status_);
            if (!lines.empty() && test(lines.back())) return true;
            if (exited()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // A real left click at a canvas point of the game's window.
    bool click(int x, int y) {
        if (window_.empty() && !findWindow()) return false;
        Vec2 at = viewport_.canvasToPixel({float(x), float(y)});
        return xdotool("mousemove --window " + window_ + " " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) +
                       " mousedown 1 sleep 0.05 mouseup 1") == 0;
    }

    // Ends the game as closing its window would, then its X server; the exit code.
    int stop() {
        if (child_ <= 0) return exitCode_;
        if (gamePid_ > 0) kill(gamePid_, SIGTERM);  // SDL turns it into a quit
        for (int i = 0; i < 300 && !exited(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!exited()) {
            kill(-child_, SIGKILL);
            int status = 0;
            waitpid(child_, &status, 0);
            child_ = -1;
        }
        return exitCode_;
    }

    std::string log() const { return fileText(work_ / "game.log"); }

private:
    bool exited() {
        if (child_ <= 0) return true;
        int status = 0;
        if (waitpid(child_, &status, WNOHANG) != child_) return false;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        child_ = -1;
        return true;
    }

    int xdotool(const std::string& args, std::string* out = nullptr) {
        std::string cmd = "DISPLAY=" + display_ + " XAUTHORITY=" + xauthority_ + " xdotool " + args + " 2>/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[256];
        std::string text;
        while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
        if (out) *out = text;
        int status = pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The X server, the game's process and its window with the letterbox of its size.
    bool findWindow() {
        std::istringstream info(fileText(work_ / "x11"));
        info >> display_ >> xauthority_ >> gamePid_;
        if (display_.empty() || gamePid_ <= 0) return false;
        std::string ids;
        if (xdotool("search --pid " + std::to_string(gamePid_), &ids) != 0) return false;
        std::istringstream(ids) >> window_;
        std::string geometry;
        if (window_.empty() || xdotool("getwindowgeometry --shell " + window_, &geometry) != 0) return false;
        int w = 0, h = 0;
        std::istringstream lines(geometry);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("WIDTH=", 0) == 0) w = std::stoi(line.substr(6));
            if (line.rfind("HEIGHT=", 0) == 0) h = std::stoi(line.substr(7));
        }
        if (w <= 0 || h <= 0) return false;
        viewport_ = Viewport::fit(w, h);
        return true;
    }

    fs::path work_;
    fs::path status_ = work_ / "status.jsonl";
    pid_t child_ = -1;    // xvfb-run
    pid_t gamePid_ = -1;  // the game, under it
    int exitCode_ = -1;
    std::string display_, xauthority_, window_;
    Viewport viewport_;
};
}  // namespace

// The game's wait conditions are checked when the script is read: a bad word or argument
// stops the run before it starts, naming the line. A wait that never holds leaves the run
// to its frame limit and says where it waited.
TEST(EndToEnd, WaitConditionsAreCheckedWhenTheScriptIsRead) {
    fs::path work = scratch("wait");
    auto run = [&](const std::string& script, int frames) {
        std::ofstream(work / "s.txt") << "# flow\n" << script;
        std::string cmd = std::string(FB_GAME_EXE) + " --headless --frames " + std::to_string(frames) + " --data-dir " +
                          (work / "data").string() + " --input-script " + (work / "s.txt").string() + " 2>" +
                          (work / "err.txt").string() + " >/dev/null";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"0 wait weather sunny", "line 2: unknown wait condition 'weather'"},
        {"0 wait scene one", "line 2: scene wants a scene number, not 'one'"},
        {"0 wait state flying", "line 2: unknown state 'flying'"},
        {"0 wait clickable BtnPlay 10", "line 2: clickable wants NAME [X Y], not 'BtnPlay 10'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string(c.line) + "\n", 5), 2) << c.line;
        EXPECT_NE(fileText(work / "err.txt").find(c.error), std::string::npos) << fileText(work / "err.txt");
    }
    EXPECT_EQ(run("0 wait scene 1\n+0 wait popup Nowhere\n", 120), 0);
    EXPECT_NE(fileText(work / "err.txt").find("line 3 still waiting for popup Nowhere"), std::string::npos)
        << fileText(work / "err.txt");
    fs::remove_all(work);
}

TEST(EndToEnd, HeadlessScriptedClicksFromAnEmptyFolderToLevelTwosBriefing) {
    fs::path work = scratch("headless");
    fs::path data = work / "data";  // made by the game
    auto click = [](const Click& c) {
        std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        return "+0 wait clickable " + std::string(c.button) + " " + at + "\n+1 pointer down " + at + "\n+1 pointer up\n";
    };
    std::ofstream(work / "flow.txt") << click(kHomePlay)     // the first Play with a new save: the tutorial
                                     << "+0 wait scene 2\n"
                                        "+0 wait scene 1\n"  // the tutorial won, the map shows
                                     << click(kLevel1) << "+0 wait popup MissionTarget\n"
                                     << click(kBriefingPlay) << "+0 wait scene 2\n+0 wait state win\n"
                                     << click(kWinNext) << "+0 wait scene 1\n+0 wait popup MissionTarget\n";
    std::string cmd = std::string(FB_GAME_EXE) + " --headless --autopilot --seed 1 --quit-after-script --frames " +
                      std::to_string(kFrameLimit) + " --input-script " + (work / "flow.txt").string() + " --data-dir " +
                      data.string() + " --status-file " + (work / "status.jsonl").string() + " 2>" + (work / "log.txt").string();
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out << fileText(work / "log.txt");

    json report = json::parse(out.substr(0, out.find('\n')), nullptr, false);
    ASSERT_TRUE(report.is_object()) << out;
    EXPECT_LT(report["frames"].get<int>(), kFrameLimit) << "the script never finished: " << fileText(work / "log.txt");
    EXPECT_EQ(report["scene"], 1);
    EXPECT_EQ(report["popup"], "MissionTarget");
    EXPECT_EQ(report["level"], 1);
    expectLevelOneWonAndPaid(data, statusLines(work / "status.jsonl"));
    fs::remove_all(work);
}

TEST(EndToEnd, RealWindowRealClicksFromAnEmptyFolderToLevelTwosBriefing) {
    for (const char* tool : {"xvfb-run", "xdotool"})
        if (!haveCommand(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
    fs::path work = scratch("window");
    fs::path data = work / "data";
    WindowRun game(work, "--fixed-step --autopilot --seed 1 --frames " + std::to_string(kFrameLimit) + " --data-dir " +
                             data.string());
    auto last = [&] {
        auto lines = statusLines(game.statusFile());
        return lines.empty() ? std::string("no status") : lines.back().dump();
    };
    auto scene = [](int s) { return [s](const json& l) { return l["scene"] == s; }; };
    // Waits for the button at its point and clicks it there.
    auto clickWhenReady = [&](const Click& c) {
        if (!game.waitFor([&](const json& l) { return showsClickable(l, c); })) return false;
        return game.click(c.x, c.y);
    };

    ASSERT_TRUE(clickWhenReady(kHomePlay)) << last() << game.log();
    ASSERT_TRUE(game.waitFor(scene(2))) << "the tutorial did not start: " << last();
    ASSERT_TRUE(game.waitFor(scene(1))) << "the tutorial did not end: " << last();
    ASSERT_TRUE(clickWhenReady(kLevel1)) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["popup"] == "MissionTarget"; })) << last();
    ASSERT_TRUE(clickWhenReady(kBriefingPlay)) << last();
    ASSERT_TRUE(game.waitFor(scene(2))) << "level 1 did not start: " << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["state"] == "win"; })) << "level 1 was not won: " << last();
    // A full-screen ad may come first: the player closes it.
    ASSERT_TRUE(game.waitFor([](const json& l) { return showsClickable(l, kWinNext) || showsClickable(l, kAdCorner); }))
        << last();
    if (!showsClickable(statusLines(game.statusFile()).back(), kWinNext)) ASSERT_TRUE(clickWhenReady(kAdCorner)) << last();
    ASSERT_TRUE(clickWhenReady(kWinNext)) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["scene"] == 1 && l["popup"] == "MissionTarget"; }))
        << "no briefing after Next: " << last();
    EXPECT_EQ(game.stop(), 0) << game.log();
    expectLevelOneWonAndPaid(data, statusLines(game.statusFile()));
    fs::remove_all(work);
}

}  // namespace fb
