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

#include "app/WindowRun.h"

namespace fb {

namespace {
using namespace e2e;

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
