/*
 * Builds the reward tables in memory from literal rows: small helpers fill the positional fields
 * of one gift or achievement, and the make functions collect such rows and return the table by
 * value. They read no input and share no state, so they may run in any order and give equal
 * results each time. The content tool turns each result straight into JSON, so an edit to a row
 * here is an edit to a content file.
 */
#include "Rewards.h"

namespace fb::contentgen {

namespace {

// The gift helpers fill the record by position, so reordering its fields would shift values
// without a compile error wherever the types still fit. Coins and gems carry their amount in the
// fifth field and id 0: coins(200) ends in 200, 0, 0, 0. The item type and rarity are only fillers
// here.
DataDailyGiftInfo coins(int n) { return {"coin", TypeDailyGift::coin, TypeItem::WeaponSwood, TypeItemDetail::None, n, 0, 0, 0}; }
DataDailyGiftInfo gems(int n) { return {"gem", TypeDailyGift::gem, TypeItem::WeaponSwood, TypeItemDetail::None, n, 0, 0, 0}; }
// The id goes in twice, in the name and in the last field, and the amount is fixed at 1:
// booster(3) yields "booster_3" with id 3.
DataDailyGiftInfo booster(int id) {
    return {"booster_" + std::to_string(id), TypeDailyGift::bosster, TypeItem::WeaponSwood, TypeItemDetail::None, 1, 0, 0, id};
}
DataDailyGiftInfo item(int id, TypeItem type, TypeItemDetail rarity) { return {"", TypeDailyGift::item, type, rarity, 1, 0, 0, id}; }

// The record wants `type` after `canOver`, unlike the argument order here, which keeps the texts
// next to the type in the table below.
Achievement achievement(int id, TypeQuest type, std::string name, std::string des, bool canOver,
                        std::vector<AchievementDetail> tiers) {
    return {id, std::move(name), std::move(des), canOver, type, std::move(tiers)};
}

}  // namespace

DataDailyGift makeDailyGift() {
    DataDailyGift t;
    // A day has no number of its own: its position in `days` is its number, so inserting a call
    // moves all later gifts by one day.
    auto day = [&](std::vector<DataDailyGiftInfo> list) { t.days.push_back({std::move(list)}); };
    day({coins(200)});
    day({coins(300)});
    day({booster(0)});
    day({gems(5)});
    day({coins(500)});
    day({booster(1), coins(200)});
    day({item(1, TypeItem::WeaponSwood, TypeItemDetail::Rare)});
    day({coins(800)});
    day({booster(2)});
    day({gems(10)});
    day({coins(1000)});
    day({booster(3), gems(5)});
    day({coins(1500)});
    day({item(1001, TypeItem::Skin, TypeItemDetail::Rare)});
    day({item(2001, TypeItem::Crytal, TypeItemDetail::Legendary), gems(20)});
    return t;
}

AchievementData makeAchievements() {
    using R = TypeReward;
    AchievementData t;
    // The ids 0 to 9 equal the positions in the list; keep both in step when adding a row. A tier
    // reads amount, goal, currency: {200, 10, Coin} pays 200 coins at goal 10. Goals rise within a
    // row, while amounts drop where coins give way to gems, as from 500 to 20.
    auto& l = t.listAchievement;
    l.push_back(achievement(0, TypeQuest::breaker1, "Breaker", "Defeat enemies *", true,
                            {{200, 10, R::Coin}, {500, 50, R::Coin}, {20, 200, R::Gem}, {50, 1000, R::Gem}}));
    l.push_back(achievement(1, TypeQuest::collector1, "Collector", "Obtain rare items *", false,
                            {{300, 1, R::Coin}, {10, 5, R::Gem}, {30, 20, R::Gem}}));
    l.push_back(achievement(2, TypeQuest::morePower1, "More Power", "Raise a hero's level *", false,
                            {{200, 2, R::Coin}, {500, 10, R::Coin}, {30, 30, R::Gem}}));
    l.push_back(achievement(3, TypeQuest::grandMaster1, "Grand Master", "Obtain legendary items *", false,
                            {{20, 1, R::Gem}, {50, 5, R::Gem}, {100, 10, R::Gem}}));
    l.push_back(achievement(4, TypeQuest::SohuuHero, "Hero Keeper", "Own heroes *", false,
                            {{300, 2, R::Coin}, {20, 3, R::Gem}, {50, 5, R::Gem}}));
    l.push_back(achievement(5, TypeQuest::CompleteDailyQuest, "Every Day", "Finish all daily quests *", false,
                            {{10, 1, R::Gem}, {30, 7, R::Gem}, {80, 30, R::Gem}}));
    l.push_back(achievement(6, TypeQuest::GetCoinFree, "Free Coins", "Take free coins *", false,
                            {{200, 3, R::Coin}, {500, 10, R::Coin}, {20, 30, R::Gem}}));
    l.push_back(achievement(7, TypeQuest::ViewAdsX2, "Double Up", "Double a win's reward *", false,
                            {{300, 3, R::Coin}, {10, 10, R::Gem}, {30, 30, R::Gem}}));
    l.push_back(achievement(8, TypeQuest::UseBooster, "Boosted", "Take boosters into a level *", false,
                            {{200, 3, R::Coin}, {500, 10, R::Coin}, {20, 30, R::Gem}}));
    l.push_back(achievement(9, TypeQuest::RateGame, "Fan", "Rate the game *", false, {{20, 1, R::Gem}}));
    return t;
}

DailyQuestData makeDailyQuests() {
    DailyQuestData t;
    // The third field is the id and equals the row's position; the fourth is the goal. The last
    // row's goal of 4 counts the rows above it, so adding or removing a quest means changing that
    // number too.
    t.listDaily = {
        {"icon_enemy1", true, 0, 20, "Defeat 20 enemies @", 200, TypeDailyGift::coin},
        {"star_filled", true, 1, 1, "Clear a new level @", 10, TypeDailyGift::gem},
        {"booster_0", true, 2, 1, "Take a booster into a level @", 150, TypeDailyGift::coin},
        {"coin", true, 3, 1, "Claim a free reward @", 5, TypeDailyGift::gem},
        {"star_filled", true, 4, 4, "Finish the four quests above @", 20, TypeDailyGift::gem},
    };
    return t;
}

FreeRewardData makeFreeRewards() {
    FreeRewardData t;
    // Takes the minutes first for reading, though the record stores the rewards first.
    auto row = [&](float minutes, std::vector<RewardInfo> rewards) { t.listData.push_back({std::move(rewards), minutes}); };
    row(0, {{"coin", 0, TypeDailyGift::coin, 200}});
    row(5, {{"gem", 0, TypeDailyGift::gem, 5}});
    row(10, {{"booster_0", 0, TypeDailyGift::bosster, 1}, {"coin", 0, TypeDailyGift::coin, 300}});
    row(20, {{"gem", 0, TypeDailyGift::gem, 10}});
    // The second field of a reward repeats the booster number in its name, here 3; coins and gems
    // leave it 0.
    row(30, {{"booster_3", 3, TypeDailyGift::bosster, 1}, {"gem", 0, TypeDailyGift::gem, 15}});
    return t;
}

GiftCodeInfors makeGiftCodes() {
    GiftCodeInfors t;
    // Amounts are strings in this table, so the compiler does not catch a malformed number.
    t.GiftCodes = {
        {"FIVEBLADES", {{"coin", "1000"}, {"gem", "50"}}},
        {"WELCOME2027", {{"vkr1", "1"}, {"coin", "500"}}},
        {"BLADEMASTER", {{"vkl1001", "1"}, {"gem", "100"}}},
    };
    return t;
}

}  // namespace fb::contentgen
