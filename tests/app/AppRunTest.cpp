// Runs the real game executable headless and reads what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/AppOptions.h"

namespace fb {

namespace {
struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output
};

RunResult runGame(const std::string& args) {
    std::string cmd = std::string(FB_GAME_EXE) + " " + args + " 2>/dev/null";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::filesystem::path freshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("fiveblades-test-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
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
    for (const char* args : {"--bogus", "--frames", "--frames ten", "--frames -3", "--seed x", "--data-dir"}) {
        RunResult r = runGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
    }
    EXPECT_EQ(runGame("--version").exitCode, 0);
    RunResult help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* opt : {"--headless", "--frames", "--data-dir", "--seed", "--screenshot", "--version"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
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
}

}  // namespace fb
