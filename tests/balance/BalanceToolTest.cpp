// The difficulty tool on the smallest campaign (one level, one seed, one try): it plays
// the level with the real game and writes its table and plot. The full runs are by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fb::test {

namespace fs = std::filesystem;

TEST(BalanceTool, PlaysOneLevelAndWritesItsTableAndPlot) {
    const fs::path dir = fs::temp_directory_path() / ("fiveblades-balance-test-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = std::string(FB_BALANCE_EXE) + " --novice --levels 1 --seeds 1 --tries 1 --table " +
                            (dir / "t.md").string() + " --plot " + (dir / "p.png").string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "t.md");
    const std::string table((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(table.find("novice autopilot, 1 seeds"), std::string::npos) << table;
    // Level 1, reached once, played once, won or lost, its hero a new player's.
    EXPECT_TRUE(std::regex_search(table, std::regex(R"(\| 1 \| 1 \| [01] / 1 \| (100|0)% \| [-0-9.]+ \| 1\.0 \|)"))) << table;
    ASSERT_TRUE(fs::exists(dir / "p.png"));
    EXPECT_GT(fs::file_size(dir / "p.png"), 2000u);
    // Bad arguments are refused with the usage.
    EXPECT_NE(std::system((std::string(FB_BALANCE_EXE) + " --levels 99 >/dev/null 2>&1").c_str()), 0);
    fs::remove_all(dir);
}

}  // namespace fb::test
