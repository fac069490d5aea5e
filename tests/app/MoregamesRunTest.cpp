// The real game opening MORE GAMES from the home screen: headless with the downloads
// answering (a tile opens its store page) and failing (no connection, nothing opened),
// and in a window clicked with xdotool.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/WindowRun.h"
#include "game/AppOptions.h"

namespace fb {

namespace {
using namespace e2e;

// A headless run has to end below this count; reaching it means some wait in the script was never
// met.
constexpr int kFrameLimit = 3000;
constexpr const char* kStorePage = "open url: https://play.google.com/store/apps/details?id=";

// Builds three script lines, each ending in a newline so that pieces can be joined with +. The
// wait names the point as well as the button, so a button still moving to its place is not pressed
// early. For BtnMore at 780, 650 the lines are "+0 wait clickable BtnMore 780 650", "+1 pointer
// down 780 650" and "+1 pointer up".
std::string click(const char* button, int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "+0 wait clickable " + std::string(button) + " " + at + "\n+1 pointer down " + at + "\n+1 pointer up\n";
}
const std::string kOpenPanel = click("BtnMore", 780, 650) + "+0 wait popup MoregamesUI\n";
// A fresh folder is in the first run, where the back key does nothing: the panel's X.
const std::string kClosePanel = click("BtnClose", 1110, 110);

// The data folder is named after the run, so runs with different names in one work folder do not
// share saves.
ScriptRun headless(const fs::path& work, const std::string& name, const std::string& outcome, const std::string& script) {
    return runScript(work, name, script, work / ("data-" + name),
                     "--moregames " + outcome + " --seed 5 --frames " + std::to_string(kFrameLimit));
}

}  // namespace

TEST(MoregamesRun, TheOutcomeIsChosenOnTheCommandLine) {
    for (auto [word, outcome] : {std::pair{"ok", MoregamesOutcome::ok}, std::pair{"fail", MoregamesOutcome::fail},
                                 std::pair{"slow", MoregamesOutcome::slow}, std::pair{"noicons", MoregamesOutcome::noicons}}) {
        ParseResult r = parseAppOptions({"--moregames", word});
        EXPECT_TRUE(r.error.empty()) << word;
        EXPECT_EQ(r.options.moregames, outcome) << word;
    }
    EXPECT_NE(parseAppOptions({"--moregames", "maybe"}).error.find("--moregames wants"), std::string::npos);
    // Without the option the field stays empty, which keeps "not asked for" apart from the four
    // outcomes.
    EXPECT_FALSE(parseAppOptions({}).options.moregames.has_value());
}

TEST(MoregamesRun, HeadlessTheListComesAndATileOpensItsStorePage) {
    fs::path work = scratch("moregames-ok");
    // The panel is closed by its X after the tile click, so the script finishes only if opening a
    // store page leaves the panel usable.
    const std::string script = kOpenPanel + click("Game2", 802, 410) + kClosePanel + "+0 wait popup none\n";
    ScriptRun run = headless(work, "ok", "ok", script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_LT(run.report["frames"].get<int>(), kFrameLimit) << "the script never finished: " << run.log;
    const size_t at = run.log.find(kStorePage);
    ASSERT_NE(at, std::string::npos) << run.log;
    // Cuts the log from the match to the end of its line. If no newline follows, the length is
    // huge and substr stops at the end of the log.
    const std::string page = run.log.substr(at, run.log.find('\n', at) - at);
    EXPECT_NE(page.find("com.fiveblades."), std::string::npos) << page;
    // The check above accepts this id too, as it has the same prefix, so it has to be ruled out
    // separately.
    EXPECT_EQ(page.find("com.fiveblades.game"), std::string::npos) << "this game's own entry is never shown: " << page;
    EXPECT_EQ(run.log.find("More games:"), std::string::npos) << "every download answered: " << run.log;
    EXPECT_EQ(run.report["popup"], "");
    // A failed run keeps its folder for inspection; a failed ASSERT returns before this line and
    // keeps it too.
    if (!::testing::Test::HasFailure()) fs::remove_all(work);
}

TEST(MoregamesRun, HeadlessNoConnectionShowsNoTilesAndOpensNothing) {
    fs::path work = scratch("moregames-fail");
    const std::string script = kOpenPanel + "+60 wait popup MoregamesUI\n" + kClosePanel + "+0 wait popup none\n";
    ScriptRun run = headless(work, "fail", "fail", script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_LT(run.report["frames"].get<int>(), kFrameLimit) << "the script never finished: " << run.log;
    EXPECT_NE(run.log.find("More games: the list did not come: No connection."), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("open url:"), std::string::npos) << run.log;
    // Stays false if no status line shows the panel with its buttons, so the checks in the loop
    // cannot pass by never running.
    bool panelShown = false;
    for (const json& line : run.lines) {
        if (line.value("popup", "") != "MoregamesUI" || !line.contains("buttons")) continue;
        panelShown = true;
        EXPECT_FALSE(line["buttons"].contains("Game1")) << line.dump();
        EXPECT_TRUE(line["buttons"].contains("BtnClose")) << line.dump();
    }
    EXPECT_TRUE(panelShown);
    if (!::testing::Test::HasFailure()) fs::remove_all(work);
}

TEST(MoregamesRun, WindowOpenedWithTheMouseAndClosedWithTheCloseButton) {
    if (!haveCommand("xvfb-run") || !haveCommand("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    fs::path work = scratch("moregames-window");
    WindowRun game(work, "--moregames ok --data-dir " + (work / "data").string());
    // The button shown with its centre at x y (in place: any animation over).
    auto shownAt = [](const char* name, int x, int y) {
        // Captures by value because the returned lambda outlives this call. A missing button reads
        // as null, which never equals the [x, y] array, and the contains test comes first because
        // indexing a const object needs the key to exist.
        return [=](const json& s) { return s.contains("buttons") && s["buttons"].value(name, json()) == json::array({x, y}); };
    };
    ASSERT_TRUE(game.waitFor(shownAt("BtnMore", 780, 650))) << game.log();
    ASSERT_TRUE(game.click(780, 650));
    ASSERT_TRUE(game.waitFor([](const json& s) { return s.value("popup", "") == "MoregamesUI"; })) << game.log();
    ASSERT_TRUE(game.waitFor(shownAt("Game3", 1002, 410))) << "the tiles got their games: " << game.log();
    ASSERT_TRUE(game.waitFor(shownAt("BtnClose", 1110, 110)));
    ASSERT_TRUE(game.click(1110, 110));
    // The default "x" keeps a status line without a popup field from counting as a closed panel.
    ASSERT_TRUE(game.waitFor([](const json& s) { return s.value("popup", "x").empty(); })) << game.log();
    EXPECT_EQ(game.stop(), 0);
    EXPECT_EQ(game.log().find("open url:"), std::string::npos);
    if (!::testing::Test::HasFailure()) fs::remove_all(work);
}

}  // namespace fb
