// The shipped content: the check passes, the broken fixture reports what it should,
// the generator reproduces every file, and the lookups the game makes all resolve.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "core/save/AES.h"
#include "data/check/ContentCheck.h"
#include "data/hero/GameTables.h"
#include "data/map/LevelFiles.h"
#include "platform/store/StoreTestSupport.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(FB_SOURCE_DIR) / "content";

std::string lines(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (const ContentProblem& p : problems) out += p.line() + "\n";
    return out;
}

// Every file the generator owns in a content folder, relative to it.
std::set<std::string> generatedFiles(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), root).generic_string();
        if (rel.starts_with("Data/") || rel.starts_with("tables/") || rel == "DataItemDrop.json" ||
            (rel.starts_with("level") && rel.find('/') == std::string::npos))
            files.insert(rel);
    }
    return files;
}

TEST(ShippedContent, CheckPasses) { EXPECT_EQ(lines(checkContent(kContent)), ""); }

// The shipped content with the broken fixture laid over it.
void copyBroken(const fs::path& to) {
    fs::copy(kContent, to, fs::copy_options::recursive);
    fs::copy(fs::path(FB_TEST_DATA) / "content" / "broken", to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// What the check of the broken fixture prints: every line of broken.expected; the
// library's part leaves out the ads settings, which the tool checks through the ads layer.
std::string expectedBroken(bool withAds) {
    std::istringstream in(test::readFile(fs::path(FB_TEST_DATA) / "content" / "broken.expected"));
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (withAds || !line.starts_with("AdsSettings.json:")) out += line + "\n";
    return out;
}

TEST(ShippedContent, BrokenFixtureReportsExpectedLines) {
    test::TempDir dir;
    copyBroken(dir.path());
    EXPECT_EQ(lines(checkContent(dir.path())), expectedBroken(false));
}

// One line of a copied content file changed (the line dropped when `to` is empty).
void replaceLine(const fs::path& file, const std::string& from, const std::string& to) {
    std::istringstream in(test::readFile(file));
    std::string out;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        if (line == from) {
            found = true;
            if (to.empty()) continue;
            line = to;
        }
        out += line + "\n";
    }
    ASSERT_TRUE(found) << file << ": " << from;
    std::ofstream(file, std::ios::binary) << out;
}

// A text a screen shows from a content table needs its key in both language tables, the
// content's own English and its progress mark in Vietnamese.
TEST(ShippedContent, DataTextsNeedTheirKeysInBothLanguageTables) {
    struct Case {
        const char* table;  // under Localization/
        const char* from;
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        {"Vietnamese.txt", "item.101.name=Búa Anh Hùng", "",
         "tables/DataItem.json: item.101.name: missing from the Vietnamese table\n"},
        {"English.txt", "booster.2.description=Every hit heals 10% of its damage for one level.", "",
         "tables/DataItem.json: booster.2.description: missing from the English table\n"},
        {"English.txt", "hero.Player1.name=Aren", "hero.Player1.name=Arne",
         "tables/HeroesData.json: hero.Player1.name: the English table reads \"Arne\", the content \"Aren\"\n"},
        {"Vietnamese.txt", "dailyQuest.0=Hạ 20 kẻ địch @", "dailyQuest.0=Hạ 20 kẻ địch",
         "tables/DataDailyQuest.json: dailyQuest.0: the Vietnamese text lacks or adds the mark @\n"},
        {"Vietnamese.txt", "achievement.4.name=Người Giữ Anh Hùng", "",
         "tables/AchieData.json: achievement.4.name: missing from the Vietnamese table\n"},
        {"English.txt", "enemy.boss3.name=Thunder Minotaur", "enemy.boss3.name=Thunder Bull",
         "tables/EnemiesData.json: enemy.boss3.name: the English table reads \"Thunder Bull\", the content \"Thunder "
         "Minotaur\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        test::TempDir dir;
        fs::copy(kContent, dir.path(), fs::copy_options::recursive);
        replaceLine(dir.path() / "Localization" / c.table, c.from, c.to);
        EXPECT_EQ(lines(checkContent(dir.path())), c.expected);
    }
}

// A copy of the shipped content whose level files are encrypted with `password`.
void copyWithEncryptedLevels(const fs::path& to, const std::string& password) {
    fs::copy(kContent, to, fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(to)) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with("level") || e.path().extension() != ".json") continue;
        auto cipher = AES::Encrypt(test::readFile(e.path()), password);
        ASSERT_TRUE(cipher) << name;
        test::writeFile(e.path(), *cipher);
    }
}

std::string firstLine(const std::vector<ContentProblem>& problems) { return problems.empty() ? "" : problems.front().line(); }

TEST(ShippedContent, EncryptedLevelsCheckWithTheirPassword) {
    test::TempDir dir;
    copyWithEncryptedLevels(dir.path(), "blade5");
    EXPECT_EQ(lines(checkContent(dir.path(), "blade5")), "");
    EXPECT_EQ(firstLine(checkContent(dir.path())), "level1.json: not valid JSON");
    EXPECT_NE(firstLine(checkContent(dir.path(), "other")).find("level1.json: "), std::string::npos);
    EXPECT_EQ(checkContent(dir.path(), "other").size(), 101u);  // every level, nothing else
}

struct ToolRun {
    int exitCode = -1;
    std::string out;  // standard output
};

ToolRun runTool(const std::string& args) {
    ToolRun r;
    FILE* p = popen((std::string("\"") + FB_DATA_TOOL + "\" " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The tool's command line: help, the level password, usage errors.
TEST(ShippedContent, DataToolHelpPasswordAndUsageErrors) {
    test::TempDir dir;
    copyWithEncryptedLevels(dir.path(), "blade5");
    const std::string folder = "\"" + dir.path().string() + "\"";
    struct Case {
        std::string args;
        int exitCode;
        const char* said;  // in standard output ("" : anything)
    } cases[] = {
        {"--help", 0, "--password"},
        {"-h", 0, "usage"},
        {"check --help", 0, "usage"},
        {"check --password blade5 " + folder, 0, ""},
        {"check " + folder, 1, "level1.json: not valid JSON"},
        {"check --password", 2, ""},
        {"check --password blade5 a b", 2, ""},
        {"", 2, ""},
        {"bogus", 2, ""},
    };
    for (const Case& c : cases) {
        const ToolRun r = runTool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << c.args << ": " << r.out;
    }
    // The broken fixture, ads settings included.
    test::TempDir broken;
    copyBroken(broken.path());
    const ToolRun r = runTool("check \"" + broken.path().string() + "\"");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, expectedBroken(true));
}

TEST(ShippedContent, GeneratorReproducesEveryFileByteForByte) {
    test::TempDir dir;
    const std::string command = std::string("\"") + FB_CONTENTGEN + "\" \"" + dir.path().string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> made = generatedFiles(dir.path());
    EXPECT_EQ(made, generatedFiles(kContent));  // nothing stale, nothing missing
    EXPECT_EQ(made.size(), 101u + 7u + 5u + 1u + 8u);  // levels, tables, reward tables, drop table, seeds
    for (const std::string& rel : made)
        EXPECT_EQ(test::readFile(dir.path() / rel), test::readFile(kContent / rel)) << rel << " differs";
}

TEST(ShippedContent, EveryLevelLoadsAndSurvivalPicksExist) {
    const Resources res(kContent);
    std::vector<int> numbers = {kTutorialLevel};
    for (int n = 1; n <= 100; ++n) numbers.push_back(n);
    for (int n : numbers) {
        LevelLoad l = loadLevel(n, kSentinelPassword, res);
        ASSERT_TRUE(l) << l.error;
        for (const TurnInfo& t : l.level->listTurn)
            for (const EnemyInfo& e : t.listEnemy) EXPECT_FALSE(e.EnemyLevels.empty());
    }
}

TEST(ShippedContent, TablesAnswerTheGamesLookups) {
    const GameTables t = loadGameTables(Resources(kContent));
    ASSERT_TRUE(t.errors.empty()) << t.errors.front();
    for (int id : {1, 1001, 2001}) {
        const ItemInfo* rare = t.dataItem.FindItem(id, TypeItemDetail::Rare);
        ASSERT_NE(rare, nullptr) << id;
        EXPECT_EQ(rare->typeItemDetail, TypeItemDetail::Rare);
    }
    // Price arrays cover every level: coin[L] exists for each upgrade L -> L + 1.
    for (const auto* rows : {&t.dataItemUpgrade.weaponUpgrade, &t.dataItemUpgrade.armorUpgade,
                             &t.dataItemUpgrade.amuletUpgrade}) {
        ASSERT_EQ(rows->size(), 3u);
        for (const ItemUpgrades& r : *rows) {
            const ItemUpgrade& u = r.itemUpgrades;
            const size_t maxLevel = std::max({u.ratioDamage.size(), u.ratiohp.size(), u.ratioHit.size()});
            ASSERT_GT(maxLevel, 1u);
            ASSERT_GE(u.coin.size(), maxLevel);
            for (size_t level = 1; level < maxLevel; ++level) EXPECT_GT(u.coin[level], 0);
        }
    }
    // Every campaign level has a drop entry whose draws all land on a real item.
    ASSERT_EQ(t.dataItemDrop.listData.size(), 100u);
    Random rng(11);
    for (int stage = 0; stage < 10; ++stage)
        for (int level = 0; level < 10; ++level)
            for (int draw = 0; draw < 20; ++draw) {
                const ItemInfo* item = t.dataItemDrop.FindItemDrop(stage, level, t.dataItem, rng);
                ASSERT_NE(item, nullptr);
                EXPECT_LE(t.dataItem.FindListItem(item->id, item->typeItem)->map, stage);
            }
    EXPECT_EQ(GetNextExp(t.listNextExp, 1), t.listNextExp[0]);
    EXPECT_GE(t.listNextExp.size(), 100u);
}

}  // namespace
}  // namespace fb
