/*
 * Pins the exact spelling of composed preference keys and of three save file names. Each key
 * function's result is paired with a literal and one loop compares the pairs. Values are looked up
 * by these strings, so a changed spelling would no longer find what was stored under the old one.
 */
#include <gtest/gtest.h>

#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"

namespace fb {
namespace {

TEST(PrefsKeys, ComposedKeysSpellTheStoredNames) {
    using namespace PrefsKeys;
    const std::pair<std::string, const char*> cases[] = {
        {Skill("Player2", 1), "SkillPlayer21"},
        {SkillUse(3), "Skill3use"},
        {CountBuyBosster(0), "CountBuyBosster0"},
        {PlayBuySkill(5), "PlayBuySkill5"},
        {StageLevel(2, 10), "Stage2level10"},
        {Noti(30), "noti30"},
        {DataSlot(1), "DataSlot1"},
        {CurrentDayData(TagStarterPack), "CurrentDayDatastarterpack"},
        {CurrentDayData(TagFreeReward), "CurrentDayDatafreereward"},
        {GetGiftCode("FIVE2026"), "GetGiftCodeFIVE2026"},
        {DataDayGiftClame(4), "DataDayGiftClame4"},
        {DataDailyQuest(2), "DataDailyQuest2"},
        {DataDailyQuestReward(2), "DataDailyQuest2reward"},
        {QuestCurrent("breaker1"), "breaker1current"},
        {QuestCurIndexMax("breaker1"), "breaker1curIndexMax"},
        {QuestIsCompleted("breaker1"), "breaker1isCompleted"},
        {QuestIsReward("breaker1"), "breaker1isReward"},
        {DataFreeReward(6), "DataFreeReward6"},
        {CountTimeFree(6), "CountTimeFree6"},
        {CurCountTimeFree(6), "CurCountTimeFree6"},
        {PackBuy("packHero"), "packHerobuy"},
    };
    // EXPECT rather than ASSERT, so one wrong key does not hide the others.
    for (const auto& [key, expected] : cases) EXPECT_EQ(key, expected);
}

TEST(PrefsKeys, SaveFileNames) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(SaveFiles::DataMap, "DataMap.json");
    EXPECT_STREQ(SaveFiles::DataCoin, "DataCoin.json");
    EXPECT_STREQ(SaveFiles::DataItem, "DataItem.json");
}

}  // namespace
}  // namespace fb
