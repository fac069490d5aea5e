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
    EXPECT_FALSE(m.listStage[0].listLevel[9].isReward);
    m.OpenNextMap(0, 9, false, 3, &stage, &level);
    EXPECT_EQ(w.dailyQuests, 2);  // isReward stays false, so it is posted again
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
