/*
 * Checks the enemy kinds, the rules a level must meet, and the naming and loading of level files.
 * grp and oneWave build small levels in memory, and checkLevel is tested on these directly. The
 * loading test writes some of them to a temporary folder as JSON and goes through loadLevel, where
 * a broken rule must come back as a load error.
 */
#include <gtest/gtest.h>

#include "core/save/AES.h"
#include "data/enemy/EnemyType.h"
#include "data/map/LevelFiles.h"
#include "data/map/LevelRules.h"
#include "platform/store/StoreTestSupport.h"

namespace fb {
namespace {

// isBoss follows from the kind, so a boss group meets the flag rule by default; a test of that
// rule has to change the flag afterwards.
EnemyInfo grp(EnemyType t, int count, std::vector<int> levels = {3}) {
    EnemyInfo e;
    e.enemyType = t;
    e.count = count;
    e.EnemyLevels = std::move(levels);
    e.isBoss = isBossType(t);
    return e;
}

LevelInfo oneWave(std::vector<EnemyInfo> groups, float start = 0, float step = 0) {
    LevelInfo l;
    l.listTurn.push_back(TurnInfo{"Wave 1", std::move(groups), start, step});
    return l;
}

TEST(EnemyType, NamesAndValues) {
    EXPECT_EQ(enemyTypeName(EnemyType::enemy12), "enemy12");
    EXPECT_EQ(enemyTypeName(EnemyType::boss3), "boss3");
    EXPECT_EQ(static_cast<int>(EnemyType::boss5), 5000);
    EXPECT_EQ(enemyTypeFromName("boss2"), EnemyType::boss2);
    EXPECT_EQ(enemyTypeFromName("enemy13"), std::nullopt);
    EXPECT_FALSE(isEnemyType(13));
    EXPECT_EQ(enemyTypeName(static_cast<EnemyType>(13)), "");
}

TEST(LevelRules, CasesThatCanAndCannotEnd) {
    struct Case {
        const char* name;
        LevelInfo level;
        const char* field;  // expected problem field; nullptr for a valid level
    };
    // The bosses stand in different waves, so the limit of one holds for the whole level, and the
    // problem is expected at the second.
    LevelInfo twoBosses = oneWave({grp(EnemyType::boss1, 1), grp(EnemyType::enemy1, 2)});
    twoBosses.listTurn.push_back(TurnInfo{"Wave 2", {grp(EnemyType::boss2, 1)}, 0, 0});
    EnemyInfo mini = grp(EnemyType::enemy3, 1);
    mini.IsMiniBoss = true;
    // Despite their names, StartPercent and StepPercent are set against enemy counts: a first part
    // of 5 over 2 + 2 enemies is too large. A step may equal the first part but not exceed it, and
    // with parts of 4 and 3 a last group of 5 passes while one of 1 fails. Two counts of INT32_MAX
    // would wrap to a sum of -2, and a first part of 5 would then look too large; held to the int
    // range, that level is valid.
    const Case cases[] = {
        {"single part", oneWave({grp(EnemyType::enemy1, 3), grp(EnemyType::enemy2, 2)}), nullptr},
        {"two parts 4/3 over 3+5", oneWave({grp(EnemyType::enemy1, 3), grp(EnemyType::enemy2, 5)}, 4, 3), nullptr},
        {"step equals first part", oneWave({grp(EnemyType::enemy1, 6)}, 3, 3), nullptr},
        {"mini-boss", oneWave({grp(EnemyType::enemy1, 2), mini}), nullptr},
        {"no waves", LevelInfo{}, "listTurn"},
        {"empty wave", oneWave({}), "listTurn[0].listEnemy"},
        {"no EnemyLevels", oneWave({grp(EnemyType::enemy1, 2, {})}), "listTurn[0].listEnemy[0].EnemyLevels"},
        {"level 0", oneWave({grp(EnemyType::enemy1, 2, {0})}), "listTurn[0].listEnemy[0].EnemyLevels[0]"},
        {"unknown kind", oneWave({grp(static_cast<EnemyType>(13), 2)}), "listTurn[0].listEnemy[0].enemyType"},
        {"zero count", oneWave({grp(EnemyType::enemy1, 0)}), "listTurn[0].listEnemy[0].count"},
        {"step above first part", oneWave({grp(EnemyType::enemy1, 8)}, 3, 4), "listTurn[0].StepPercent"},
        {"fractional step", oneWave({grp(EnemyType::enemy1, 8)}, 4, 2.5f), "listTurn[0].StepPercent"},
        {"first part above total", oneWave({grp(EnemyType::enemy1, 2), grp(EnemyType::enemy2, 2)}, 5, 2),
         "listTurn[0].StartPercent"},
        {"last group too small", oneWave({grp(EnemyType::enemy1, 5), grp(EnemyType::enemy2, 1)}, 4, 3),
         "listTurn[0].listEnemy[1].count"},
        {"boss in two parts", oneWave({grp(EnemyType::enemy1, 5), grp(EnemyType::boss1, 1)}, 1, 1),
         "listTurn[0].StepPercent"},
        {"two bosses", twoBosses, "listTurn[1].listEnemy[0].isBoss"},
        {"boss count", oneWave({grp(EnemyType::boss4, 2)}), "listTurn[0].listEnemy[0].count"},
        // Numbers past the int range are held to it, never wrapped.
        {"first part past the int range", oneWave({grp(EnemyType::enemy1, 8)}, 3e9f, 2), "listTurn[0].StartPercent"},
        {"first part past the int range over counts summing past it",
         oneWave({grp(EnemyType::enemy1, INT32_MAX), grp(EnemyType::enemy2, INT32_MAX)}, 1e10f, 2),
         "listTurn[0].StartPercent"},
        {"counts summing past the int range",
         oneWave({grp(EnemyType::enemy1, INT32_MAX), grp(EnemyType::enemy2, INT32_MAX)}, 5, 2), nullptr},
    };
    for (const Case& c : cases) {
        const auto problems = checkLevel(c.level);
        if (!c.field) {
            // front() is reached only when the expectation fails, and then the list is not empty.
            EXPECT_TRUE(problems.empty()) << c.name << ": " << problems.front().field;
            continue;
        }
        bool found = false;
        // One match is enough, so a broken level may report further problems beside the expected
        // one.
        for (const LevelProblem& p : problems) found = found || p.field == c.field;
        EXPECT_TRUE(found) << c.name << " should report " << c.field;
    }
    LevelInfo notFlagged = oneWave({grp(EnemyType::boss1, 1)});
    notFlagged.listTurn[0].listEnemy[0].isBoss = false;
    // Stops the test before [0] below would read an empty list.
    ASSERT_FALSE(checkLevel(notFlagged).empty());
    EXPECT_EQ(checkLevel(notFlagged)[0].field, "listTurn[0].listEnemy[0].isBoss");
}

TEST(LevelFiles, NamesFollowTheCampaign) {
    // Maps and levels count from 0 but files from 1, ten levels to a map: map 1, level 0 is 1 * 10
    // + 0 + 1 = 11.
    EXPECT_EQ(campaignLevelNumber(0, 0), 1);
    EXPECT_EQ(campaignLevelNumber(1, 0), 11);
    EXPECT_EQ(campaignLevelNumber(9, 9), 100);
    EXPECT_EQ(levelFileName(999), "level999.json");
    EXPECT_EQ(levelResourceName(12), "level12");
}

TEST(LevelFiles, LoadingReportsWhatIsWrong) {
    test::TempDir dir;
    const Resources res(dir.path());
    const std::string good = toJson(oneWave({grp(EnemyType::enemy1, 2)}));
    // Each number stands for one outcome: 1 loads, 2 is cut off, 3 parses but breaks a rule, 4 is
    // encrypted, and 5 is never written.
    test::writeFile(dir.path() / "level1.json", good);
    test::writeFile(dir.path() / "level2.json", "{\"listTurn\":[");
    test::writeFile(dir.path() / "level3.json", toJson(oneWave({grp(EnemyType::enemy1, 8)}, 3, 4)));
    test::writeFile(dir.path() / "level4.json", *AES::Encrypt(good, "secret"));

    LevelLoad ok = loadLevel(1, kSentinelPassword, res);
    ASSERT_TRUE(ok) << ok.error;
    EXPECT_EQ(ok.level->listTurn.size(), 1u);

    struct Case { int number; const char* password; const char* error; };
    // With kSentinelPassword a file is read as plain text, so the encrypted level 4 fails as bad
    // JSON.
    for (Case c : {Case{2, kSentinelPassword, "level2: not valid JSON"},
                   Case{3, kSentinelPassword, "level3: listTurn[0].StepPercent: "},
                   Case{5, kSentinelPassword, "level5: "},
                   Case{4, kSentinelPassword, "level4: not valid JSON"}}) {
        LevelLoad bad = loadLevel(c.number, c.password, res);
        EXPECT_FALSE(bad) << c.number;
        // rfind from position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(bad.error.rfind(c.error, 0), 0u) << bad.error;
    }
    LevelLoad secret = loadLevel(4, "secret", res);
    EXPECT_TRUE(secret) << secret.error;
    EXPECT_FALSE(loadLevel(1, "secret", res));  // plain text is not base64 cipher text
}

}  // namespace
}  // namespace fb
