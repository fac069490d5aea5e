// The real game from an empty data folder: splash, the home screen's Play into the
// first-run tutorial, won by the autopilot, back to the map, level 1's briefing and Play,
// level 1 won by the autopilot, and the win panel's Next to level 2's briefing. Once
// headless with scripted clicks, once in a real window under Xvfb with real X mouse
// clicks. Both end by reading the save files the run left. And a headless run from an old
// save through pause, replay and a restart, checking that no progress is lost.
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
constexpr Click kOfferLater{"BtnNo", 496, 550};      // the starter pack offer's LATER
constexpr Click kStorySkip{"BtnSkip", 1180, 682};    // the first run's picture story: Skip
constexpr Click kTourClose{"BtnCloseTour", 640, 615};  // the menu tour after the tutorial: Skip
constexpr Click kBtnBack{"BtnBack", 70, 48};         // the map's way back home

constexpr int kFrameLimit = 20000;  // far more than the flow needs (about 4,000)

// The script lines that wait for the button at its point and click it there.
std::string clickLine(const Click& c) {
    std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
    return "+0 wait clickable " + std::string(c.button) + " " + at + "\n+1 pointer down " + at + "\n+1 pointer up\n";
}

// The first map past the tutorial offers the starter pack: the lines that decline it.
// The starter pack offer comes on the first map shown after the menu tour, above the
// briefing the map opens by itself: LATER, once its slide-in has settled.
std::string declineOffer() { return "+20 wait scene 1\n" + clickLine(kOfferLater); }

// A headless autopilot run of `script` on the data folder `data`, ended by the script.
struct HeadlessRun {
    int exitCode = -1;
    json report;               // the exit line
    std::vector<json> lines;   // the status file
    std::string log;           // standard error
};
HeadlessRun runHeadless(const fs::path& work, const std::string& name, const std::string& script, const fs::path& data) {
    std::ofstream(work / (name + ".txt")) << script;
    const fs::path status = work / (name + ".jsonl"), log = work / (name + ".log");
    std::string cmd = std::string(FB_GAME_EXE) + " --headless --autopilot --seed 1 --quit-after-script --frames " +
                      std::to_string(kFrameLimit) + " --input-script " + (work / (name + ".txt")).string() + " --data-dir " +
                      data.string() + " --status-file " + status.string() + " 2>" + log.string();
    HeadlessRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int code = pclose(p);
    r.exitCode = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    r.report = json::parse(out.substr(0, out.find('\n')), nullptr, false);
    r.lines = statusLines(status);
    r.log = fileText(log);
    return r;
}

// The scenes a run went through, in order.
std::vector<int> scenesOf(const std::vector<json>& lines) {
    std::vector<int> scenes;
    for (const json& l : lines)
        if (scenes.empty() || scenes.back() != l["scene"]) scenes.push_back(l["scene"]);
    return scenes;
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
    ASSERT_EQ(scenesOf(lines), (std::vector<int>{0, 1, 2, 1, 2, 1}));  // splash, menu, tutorial, menu, level 1, menu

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
    HeadlessRun run = runHeadless(work, "flow",
                                  clickLine(kHomePlay) +  // the first Play with a new save: the story, the tutorial
                                      clickLine(kStorySkip) +
                                      "+0 wait scene 2\n"
                                      "+0 wait scene 1\n" +  // the tutorial won, the map shows under the tour
                                      clickLine(kTourClose) +
                                      clickLine(kLevel1) + "+0 wait popup MissionTarget\n" + clickLine(kBriefingPlay) +
                                      "+0 wait scene 2\n+0 wait state win\n" + clickLine(kWinNext) +
                                      "+0 wait scene 1\n+0 wait popup MissionTarget\n",
                                  data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.report.is_object()) << run.log;
    EXPECT_LT(run.report["frames"].get<int>(), kFrameLimit) << "the script never finished: " << run.log;
    EXPECT_EQ(run.report["scene"], 1);
    EXPECT_EQ(run.report["popup"], "MissionTarget");
    EXPECT_EQ(run.report["level"], 1);
    expectLevelOneWonAndPaid(data, run.lines);
    fs::remove_all(work);
}

// Progress kept through ordinary play, from an old save: a campaign file of the authoring
// tool's two maps of seven levels (never merged) and a bag holding an item this catalogue
// does not know. The tutorial is won; level 1 is paused and resumed, won and paid, level 2
// opens and is won, level 1 is replayed. Then a restart of the game: Play opens the map.
TEST(EndToEnd, ProgressSurvivesPauseReplayAndAnOldSave) {
    fs::path work = scratch("progress");
    fs::path data = work / "data";
    fs::create_directories(data);
    json stages = json::array();
    for (int i = 0; i < 2; ++i) {
        json levels = json::array();
        for (int l = 0; l < 7; ++l)
            levels.push_back({{"id", l}, {"status", i == 0 && l == 0 ? 1 : 0}, {"isReward", false}, {"star", 0},
                              {"isRewardCoins", {false, false, false}}});
        stages.push_back({{"nameMap", "Map" + std::to_string(i + 1)}, {"status", i == 0 ? 1 : 0}, {"listLevel", levels}});
    }
    std::ofstream(data / "DataMap.json") << json{{"currentMapPlaying", 0}, {"currentStage", 0}, {"listStage", stages}}.dump();
    const json unknown = {{"id", 1}, {"id2", 9999}, {"typeItem", 0}, {"typeItemDetail", 2}, {"level", 3}};
    std::ofstream(data / "DataItem.json") << json{{"listData", {unknown}}}.dump();

    constexpr Click kResume{"btnResume", 640, 345}, kWinHome{"btnHome", 410, 590};
    const std::string playLevel = clickLine(kBriefingPlay) + "+0 wait scene 2\n";
    HeadlessRun run = runHeadless(
        work, "play",
        clickLine(kHomePlay) + clickLine(kStorySkip) + "+0 wait scene 2\n+0 wait scene 1\n" +  // the story, the tutorial
            clickLine(kTourClose) +                                                          // the menu tour
            clickLine(kLevel1) + "+0 wait popup MissionTarget\n" + playLevel +            // level 1
            "+0 wait state playing\n+60 key down Escape\n+1 key up Escape\n" + clickLine(kResume) +
            "+0 wait state win\n" + clickLine(kWinNext) + "+0 wait scene 1\n" + declineOffer() + "+0 wait popup MissionTarget\n" +
            playLevel + "+0 wait state win\n" + clickLine(kWinHome) + "+0 wait scene 1\n" +  // level 2
            clickLine(kLevel1) + "+0 wait popup MissionTarget\n" + playLevel +            // level 1 again
            "+0 wait state win\n+0 wait clickable btnHome 410 590\n",
        data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.report.is_object()) << run.log;
    ASSERT_LT(run.report["frames"].get<int>(), kFrameLimit) << "the script never finished: " << run.log;
    // splash, menu, tutorial, menu, level 1, menu, level 2, menu, level 1
    ASSERT_EQ(scenesOf(run.lines), (std::vector<int>{0, 1, 2, 1, 2, 1, 2, 1, 2}));

    // Each win panel paid (the last pay it showed), and the wallet holds exactly those pays.
    std::vector<json> pays;
    for (size_t i = 1; i < run.lines.size(); ++i) {
        if (!run.lines[i].contains("pay")) continue;
        if (!run.lines[i - 1].contains("pay")) pays.emplace_back();
        pays.back() = run.lines[i]["pay"];
    }
    ASSERT_EQ(pays.size(), 3u) << "a win panel after each level";
    json drop = jsonFile(fs::path(FB_SOURCE_DIR) / "content" / "DataItemDrop.json")["listData"];
    EXPECT_EQ(pays[0]["gem"], drop[0]["gem"]) << "level 1's first clear, after the pause";
    EXPECT_GT(pays[0]["coin"].get<int64_t>(), pays[0]["picked"].get<int64_t>()) << "and its star coins";
    EXPECT_EQ(pays[1]["gem"], drop[1]["gem"]);
    EXPECT_EQ(pays[2]["gem"], 0) << "no first clear twice";
    json wallet = jsonFile(data / "DataCoin.json");
    int64_t coins = 1000, gems = 0;  // the shipped wallet
    for (const json& p : pays) coins += p["coin"].get<int64_t>(), gems += p["gem"].get<int64_t>();
    EXPECT_EQ(wallet["coin"], coins);
    EXPECT_EQ(wallet["gem"], gems);

    // The old campaign gained the missing maps and the levels inside its own maps; replaying
    // level 1 left level 2 passed.
    json map = jsonFile(data / "DataMap.json");
    ASSERT_EQ(map["listStage"].size(), 10u);
    for (const json& stage : map["listStage"]) EXPECT_EQ(stage["listLevel"].size(), 10u) << stage["nameMap"];
    const json& levels = map["listStage"][0]["listLevel"];
    for (int l = 0; l < 10; ++l) {
        EXPECT_EQ(levels[l]["id"], l);
        EXPECT_EQ(levels[l]["status"], l < 2 ? 2 : l == 2 ? 1 : 0) << "level " << l + 1;
        EXPECT_EQ(levels[l]["isReward"], l < 2) << "level " << l + 1;
    }
    EXPECT_EQ(map["listStage"][1]["listLevel"][9]["status"], 0);

    // The unknown item is still in the bag, and in its backup.
    for (const char* file : {"DataItem.json", "DataItem.json.bak"}) {
        json bag = jsonFile(data / file);
        ASSERT_TRUE(bag.is_object()) << file;
        ASSERT_GE(bag["listData"].size(), 1u) << file;
        EXPECT_EQ(bag["listData"][0], unknown) << file;
    }
    EXPECT_EQ(jsonFile(data / "prefs.json")["ints"]["IntroStart"], 3) << "the tutorial is over";

    // A restart: the home screen's Play opens the map, not the tutorial.
    HeadlessRun again = runHeadless(work, "again", clickLine(kHomePlay) + "+0 wait clickable Level1 170 560\n+30 wait scene 1\n", data);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    ASSERT_LT(again.report["frames"].get<int>(), kFrameLimit) << "the map never showed: " << again.log;
    EXPECT_EQ(scenesOf(again.lines), (std::vector<int>{0, 1}));
    fs::remove_all(work);
}

// The first run of the real game: the story, the tutorial level with its hints, the menu
// tour; the settings chosen then (sound off, Vietnamese) hold after a restart, which shows
// none of the first run again; Escape on the home screen offers to quit.
TEST(EndToEnd, FirstRunOnceThenSettingsHoldAndEscapeOffersToQuit) {
    fs::path work = scratch("firstrun");
    fs::path data = work / "data";
    constexpr Click kSetting{"BtnSetting", 1228, 150};
    // In the settings: the sound switch at 510 280, the language switch at 640 474.
    HeadlessRun first = runHeadless(work, "first",
                                    clickLine(kHomePlay) + clickLine(kStorySkip) +
                                        "+0 wait scene 2\n+0 wait scene 1\n" + clickLine(kTourClose) + clickLine(kSetting) +
                                        "+0 wait popup SettingUI\n+30 pointer tap 510 280\n+10 pointer tap 640 474\n+10 wait popup SettingUI\n",
                                    data);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    ASSERT_LT(first.report["frames"].get<int>(), kFrameLimit) << "the first run never finished: " << first.log;
    EXPECT_EQ(scenesOf(first.lines), (std::vector<int>{0, 1, 2, 1}));
    json prefs = jsonFile(data / "prefs.json");
    EXPECT_EQ(prefs["ints"]["IntroStart"], 3);
    EXPECT_EQ(prefs["ints"]["SelectedLanguage"], 1);
    EXPECT_EQ(prefs["ints"]["MuteSound"], 1);

    // A restart: Play opens the map (no story, no tutorial, no tour); Escape offers to quit.
    HeadlessRun again = runHeadless(work, "again",
                                    clickLine(kHomePlay) + declineOffer() + "+0 wait clickable Level1 170 560\n" + clickLine(kBtnBack) +
                                        "+0 wait clickable BtnPlay 640 520\n+30 key tap Escape\n+0 wait popup QuitGame\n",
                                    data);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    ASSERT_LT(again.report["frames"].get<int>(), kFrameLimit) << "no quit panel: " << again.log;
    EXPECT_EQ(scenesOf(again.lines), (std::vector<int>{0, 1}));
    EXPECT_EQ(again.report["popup"], "QuitGame");
    prefs = jsonFile(data / "prefs.json");
    EXPECT_EQ(prefs["ints"]["SelectedLanguage"], 1);
    EXPECT_EQ(prefs["ints"]["MuteSound"], 1);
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
    // The story ends by itself (its skip button shows for its last 2 s only: too short a
    // moment to catch reliably on a loaded machine; the headless runs click it).
    ASSERT_TRUE(game.waitFor(scene(2))) << "the story did not start the tutorial: " << last();
    ASSERT_TRUE(game.waitFor(scene(1))) << "the tutorial did not end: " << last();
    ASSERT_TRUE(clickWhenReady(kTourClose)) << "no menu tour: " << last();
    ASSERT_TRUE(clickWhenReady(kLevel1)) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["popup"] == "MissionTarget"; })) << last();
    ASSERT_TRUE(clickWhenReady(kBriefingPlay)) << last();
    ASSERT_TRUE(game.waitFor(scene(2))) << "level 1 did not start: " << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["state"] == "win"; })) << "level 1 was not won: " << last();
    // A full-screen ad may come first: the player closes it.
    ASSERT_TRUE(game.waitFor([](const json& l) { return showsClickable(l, kWinNext) || showsClickable(l, kAdCorner); }))
        << last();
    if (!showsClickable(statusLines(game.statusFile()).back(), kWinNext)) {
        ASSERT_TRUE(clickWhenReady(kAdCorner)) << last();
    }
    ASSERT_TRUE(clickWhenReady(kWinNext)) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["scene"] == 1 && l["popup"] == "MissionTarget"; }))
        << "no briefing after Next: " << last();
    EXPECT_EQ(game.stop(), 0) << game.log();
    expectLevelOneWonAndPaid(data, statusLines(game.statusFile()));
    fs::remove_all(work);
}

}  // namespace fb
