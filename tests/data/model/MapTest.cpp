#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "core/events/EventDispatcher.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "data/map/DataListMap.h"
#include "data/map/MapControl.h"
#include "platform/scene/World.h"

namespace fb {
namespace {

DataListMap campaign(int maps) {
    DataListMap m;
    for (int i = 0; i < maps; ++i) {
        std::vector<DataLevel> levels;
        for (int l = 0; l < 10; ++l) levels.emplace_back(l, i == 0 && l == 0 ? 1 : 0);
        m.listStage.emplace_back("Map" + std::to_string(i + 1), i == 0 ? 1 : 0, levels);
    }
    return m;
}

// Wins with a world and a bus, counting daily-quest events.
struct Winner {
    World world;
    int dailyQuests = 0;
    Winner() {
        EventDispatcher::Instance().RegisterListener(EventID::DailyQuest, [this](const std::any& v) {
            EXPECT_EQ(std::any_cast<int>(v), 1);
            ++dailyQuests;
        });
    }
};

TEST(DataListMap, WinningOpensTheNextLevelAndPaysTheFirstClearOnce) {
    Winner w;
    DataListMap m = campaign(10);
    int stage = 0, level = 3;
    m.OpenNextMap(0, 3, false, 2, &stage, &level);
    const DataLevel& won = m.listStage[0].listLevel[3];
    EXPECT_EQ(won.status, 2);
    EXPECT_EQ(won.star, 2);
    EXPECT_EQ(won.isRewardCoins, (std::array<bool, 3>{true, true, false}));
    EXPECT_TRUE(won.isReward);
    EXPECT_EQ(m.listStage[0].listLevel[4].status, 1);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(w.dailyQuests, 1);

    m.OpenNextMap(0, 3, false, 1, &stage, &level);
    EXPECT_EQ(won.star, 2);
    EXPECT_EQ(won.isRewardCoins, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(w.dailyQuests, 1);
}

TEST(DataListMap, WinningAMapsLastLevelOpensTheNextMap) {
    Winner w;
    DataListMap m = campaign(10);
    int stage = 0, level = 9;
    m.OpenNextMap(0, 9, false, 3, &stage, &level);
    EXPECT_EQ(m.listStage[1].status, 1);
    EXPECT_EQ(m.listStage[1].listLevel[0].status, 1);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(m.listStage[0].listLevel[9].isReward);  // its first clear is recorded too
    m.OpenNextMap(0, 9, false, 3, &stage, &level);
    EXPECT_EQ(w.dailyQuests, 1);  // and not counted again
}

// Every level records its first clear, the last of a map and of the campaign included,
// so its first-clear gems are paid once; a hack opens without recording it.
TEST(DataListMap, EveryLevelRecordsItsFirstClear) {
    struct Case {
        int stage, level;
        bool isHack;
    };
    for (Case c : {Case{0, 0, false}, Case{0, 9, false}, Case{1, 9, false}, Case{0, 9, true}}) {
        DataListMap m = campaign(2);
        m.OpenNextMap(c.stage, c.level, c.isHack, 1, nullptr, nullptr);
        EXPECT_EQ(m.listStage[c.stage].listLevel[c.level].isReward, !c.isHack) << c.stage << ":" << c.level;
    }
}

// Replaying a won level never lowers the level it opened: a passed next level (or the
// next map's passed first level) stays passed, with its stars.
TEST(DataListMap, ReplayingAWonLevelNeverLowersTheNextOne) {
    struct Case {
        int stage, level;      // the level replayed
        int nextStage, nextLevel;
    };
    for (Case c : {Case{0, 3, 0, 4}, Case{0, 9, 1, 0}}) {
        DataListMap m = campaign(2);
        m.OpenFullMap();
        m.listStage[1].status = 1;
        DataLevel& next = m.listStage[c.nextStage].listLevel[c.nextLevel];
        next.status = 2;
        next.star = 3;
        m.OpenNextMap(c.stage, c.level, false, 1, nullptr, nullptr);
        EXPECT_EQ(next.status, 2) << c.stage << ":" << c.level;
        EXPECT_EQ(next.star, 3);
        EXPECT_EQ(m.listStage[c.nextStage].status, 1);
    }
}

TEST(DataListMap, WinningTheLastLevelOfTheLastMapOnlyUpdatesIt) {
    DataListMap m = campaign(2);
    int stage = 1, level = 9;
    m.OpenNextMap(1, 9, false, 1, &stage, &level);
    EXPECT_EQ(m.listStage[1].listLevel[9].status, 2);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(level, 9);
    DataListMap before = m;
    m.OpenNextMap(2, 0, false, 1, &stage, &level);  // "full map"
    m.OpenNextMap(0, 10, false, 1, &stage, &level);  // no such level: ignored, no crash
    EXPECT_EQ(toJson(m), toJson(before));
}

TEST(DataListMap, Queries) {
    DataListMap m = campaign(10);
    EXPECT_EQ(m.FindMissionLast2(), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(m.FindMissionLast(), 0);
    EXPECT_EQ(m.CountPass(), 1);
    EXPECT_EQ(m.FindPassMissionInStage(0), 1);
    EXPECT_EQ(m.FindPassMissionInStage(42), 0);
    m.OpenFullMap();
    EXPECT_EQ(m.FindMissionLast2(), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(m.FindMissionLast(), 10 * 10 + 10 - 11);
    EXPECT_EQ(m.CountPass(), 100);
    EXPECT_EQ(m.listStage[3].status, 0);
}

class MapControlTest : public test::DataTest {};

TEST_F(MapControlTest, FirstStartMergesNewlyShippedMapsOnce) {
    DataListMap saved = campaign(2);
    saved.listStage[1].listLevel[5].star = 3;
    ASSERT_TRUE(MyUtils::SaveData("DataMap.json", saved, false, kSentinelPassword));
    ASSERT_TRUE(updateDataMapOnce());
    DataListMap merged;
    ASSERT_TRUE(MyUtils::LoadGameData("DataMap.json", merged, kSentinelPassword));
    ASSERT_EQ(merged.listStage.size(), 10u);
    EXPECT_EQ(merged.listStage[1].listLevel[5].star, 3);  // saved maps are kept
    EXPECT_EQ(merged.listStage[2].nameMap, "Map3");
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::UpdateDataMap), 1);

    ASSERT_TRUE(MyUtils::SaveData("DataMap.json", saved, false, kSentinelPassword));
    ASSERT_TRUE(updateDataMapOnce());
    ASSERT_TRUE(MyUtils::LoadGameData("DataMap.json", merged, kSentinelPassword));
    EXPECT_EQ(merged.listStage.size(), 2u);
}

// An old save with fewer levels per map (the authoring tool's 7) gains the shipped
// levels inside its maps as well as the missing maps. The saved levels stay as they
// were; the new ones come locked, except one right after a passed level, which opens.
TEST_F(MapControlTest, TheMergeAddsTheMissingLevelsInsideSavedMaps) {
    DataListMap saved;
    for (int i = 0; i < 2; ++i) {
        std::vector<DataLevel> levels;
        for (int l = 0; l < 7; ++l) levels.emplace_back(l, i == 0 ? 2 : l == 0 ? 1 : 0);
        saved.listStage.emplace_back("Map" + std::to_string(i + 1), 1, levels);
    }
    saved.listStage[0].listLevel[6].star = 3;
    saved.listStage[0].listLevel[6].isReward = true;
    ASSERT_TRUE(MyUtils::SaveData("DataMap.json", saved, false, kSentinelPassword));
    ASSERT_TRUE(updateDataMapOnce());
    DataListMap merged;
    ASSERT_TRUE(MyUtils::LoadGameData("DataMap.json", merged, kSentinelPassword));
    ASSERT_EQ(merged.listStage.size(), 10u);
    for (int i = 0; i < 2; ++i) {
        const std::vector<DataLevel>& levels = merged.listStage[i].listLevel;
        ASSERT_EQ(levels.size(), 10u) << "map " << i;
        for (int l = 0; l < 7; ++l) EXPECT_EQ(toJson(levels[l]), toJson(saved.listStage[i].listLevel[l]));
        for (int l = 7; l < 10; ++l) {
            EXPECT_EQ(levels[l].id, l);
            EXPECT_EQ(levels[l].status, i == 0 && l == 7 ? 1 : 0) << "map " << i << " level " << l;
            EXPECT_EQ(levels[l].star, 0);
            EXPECT_FALSE(levels[l].isReward);
        }
    }
    EXPECT_EQ(merged.listStage[2].listLevel[0].status, 0);  // map 2 follows map 1's locked levels
}

// The merge is marked done only once the merged map is on disk: a failed save leaves the
// key unset, and the next start merges.
TEST_F(MapControlTest, AFailedMergeSaveIsTriedAgainAtTheNextStart) {
    ASSERT_TRUE(MyUtils::SaveData("DataMap.json", campaign(2), false, kSentinelPassword));
    std::filesystem::create_directory(dir.path() / "DataMap.json.tmp");  // the save cannot write its temporary file
    EXPECT_FALSE(updateDataMapOnce());
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::UpdateDataMap), 0);
    DataListMap m;
    ASSERT_TRUE(MyUtils::LoadGameData("DataMap.json", m, kSentinelPassword));
    EXPECT_EQ(m.listStage.size(), 2u);

    std::filesystem::remove(dir.path() / "DataMap.json.tmp");
    EXPECT_TRUE(updateDataMapOnce());
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::UpdateDataMap), 1);
    ASSERT_TRUE(MyUtils::LoadGameData("DataMap.json", m, kSentinelPassword));
    EXPECT_EQ(m.listStage.size(), 10u);
}

TEST_F(MapControlTest, ProcessSingletonKeepsTheFirstAndCarriesThePosition) {
    World world;
    Preferences::global().setInt(PrefsKeys::DataHeroEquip, 3);
    Preferences::global().setInt(PrefsKeys::UpdateDataMap, 1);
    MapControl& first = world.createObject("MapControl").addComponent<MapControl>();
    world.createObject("MapControl 2").addComponent<MapControl>();
    EXPECT_EQ(MapControl::Ins(), &first);
    EXPECT_EQ(first.heroType, HeroType::Player3);
    ASSERT_TRUE(first.SetMapCurrent(2, 7));
    int stage = 0, level = 0;
    first.GetMapCurrent(stage, level);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(level, 7);
    first.stage = 0;
    first.level = 4;
    DataListMap m = first.dataMap;
    m.OpenNextMap(0, 4, false, 1);  // moves MapControl along
    EXPECT_EQ(first.level, 5);
}

}  // namespace
}  // namespace fb
