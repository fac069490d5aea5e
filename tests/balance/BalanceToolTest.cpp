// The difficulty tool on the smallest campaign (one level, one seed, one try): it plays
// the level with the real game and writes its table and plot. The full runs are by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fb::test {

namespace fs = std::filesystem;

// The trimmed cells of the table row that starts with `first`; empty when there is none.
std::vector<std::string> rowCells(const std::string& table, const std::string& first) {
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream parts(line);
        std::string cell;
        std::getline(parts, cell, '|');  // before the first bar
        while (std::getline(parts, cell, '|')) {
            const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
        }
        if (!cells.empty() && cells[0] == first) return cells;
    }
    return {};
}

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
    const std::vector<std::string> row = rowCells(table, "1");
    ASSERT_GE(row.size(), 6u) << table;
    EXPECT_EQ(row[1], "1") << table;
    EXPECT_TRUE(row[2] == "0 / 1" || row[2] == "1 / 1") << table;
    EXPECT_TRUE(row[3] == "0%" || row[3] == "100%") << table;
    EXPECT_FALSE(row[4].empty()) << table;
    EXPECT_EQ(row[5], "1.0") << table;
    ASSERT_TRUE(fs::exists(dir / "p.png"));
    EXPECT_GT(fs::file_size(dir / "p.png"), 2000u);
    // Bad arguments are refused with the usage.
    EXPECT_NE(std::system((std::string(FB_BALANCE_EXE) + " --levels 99 >/dev/null 2>&1").c_str()), 0);
    fs::remove_all(dir);
}

}  // namespace fb::test
