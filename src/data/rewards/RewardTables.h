// The shipped tables of the reward screens: the daily gift calendar, the achievements,
// the daily quests, the free rewards and the gift codes (content/tables/, written by
// fiveblades-contentgen and checked by fiveblades-data check).
#pragma once
#include <string>
#include <vector>

#include "core/events/TypeQuest.h"
#include "data/item/Bag.h"
#include "data/item/ItemTypes.h"
#include "platform/store/Record.h"
#include "platform/store/Resources.h"

namespace fb {

FB_RECORD(RewardInfo, icon, id, typeReward, reward)

namespace RewardTablePaths {
inline constexpr const char* DataDailyGift = "tables/DataDailyGift";    // DataDailyGift
inline constexpr const char* AchieData = "tables/AchieData";            // AchievementData
inline constexpr const char* DataDailyQuest = "tables/DataDailyQuest";  // DailyQuestData
inline constexpr const char* DataFreeReward = "tables/DataFreeReward";  // FreeRewardData
inline constexpr const char* GiftCodes = "tables/GiftCodes";            // GiftCodeInfors
}  // namespace RewardTablePaths

// ---- The daily gift: one list of rewards per calendar day

struct DataDailyGiftInfo {
    std::string icon;
    TypeDailyGift dailyGift = TypeDailyGift::coin;
    TypeItem typeItem = TypeItem::WeaponSwood;        // item rewards
    TypeItemDetail itemDetail = TypeItemDetail::None;  // item rewards: the rarity
    int reward = 0;                                    // the amount (items and boosters: how many)
    int coinMin = 0, coinMax = 0;                      // unused by the calendar
    int idItem = 0;  // catalogue id of an item reward; booster id of a booster reward
};
FB_RECORD(DataDailyGiftInfo, icon, dailyGift, typeItem, itemDetail, reward, coinMin, coinMax, idItem)

struct DataDailyGiftDay {
    std::vector<DataDailyGiftInfo> list;
};
FB_RECORD(DataDailyGiftDay, list)

struct DataDailyGift {
    std::vector<DataDailyGiftDay> days;
    std::string iconCoin = "coin", iconGem = "gem";
};
FB_RECORD(DataDailyGift, days, iconCoin, iconGem)

// ---- Achievements: tiers per TypeQuest

enum class TypeReward : int32_t { Gem = 0, Coin = 1 };

struct AchievementDetail {
    int cost = 0;  // the reward amount
    int max = 1;   // the target count
    TypeReward typeReward = TypeReward::Coin;
};
FB_RECORD(AchievementDetail, cost, max, typeReward)

struct Achievement {
    int id = 0;
    std::string name;
    std::string descript;  // "*" stands for the progress
    bool canOver = false;  // counts on while below the target only when false
    TypeQuest typeQuest = TypeQuest::breaker1;
    std::vector<AchievementDetail> listDetail;  // the tiers in order
};
FB_RECORD(Achievement, id, name, descript, canOver, typeQuest, listDetail)

struct AchievementData {
    std::vector<Achievement> listAchievement;
    // The first achievement of that kind; null when there is none.
    const Achievement* GetAchievement(TypeQuest type) const;
};
FB_RECORD(AchievementData, listAchievement)

// ---- Daily quests

struct DailyQuestDataInfo {
    std::string icon;
    bool isShowDetail = false;  // "@" in the description stands for the progress
    int id = 0;
    int maxValue = 1;
    std::string des;
    int reward = 0;
    TypeDailyGift typeQuest = TypeDailyGift::coin;  // what the reward pays: coin or gem
};
FB_RECORD(DailyQuestDataInfo, icon, isShowDetail, id, maxValue, des, reward, typeQuest)

struct DailyQuestData {
    std::vector<DailyQuestDataInfo> listDaily;
    // The quest with that id; null when the table has none.
    const DailyQuestDataInfo* Find(int id) const;
};
FB_RECORD(DailyQuestData, listDaily)

// ---- Free rewards: rows claimed by video, each after its own wait

struct FreeRewardInfo {
    std::vector<RewardInfo> listData;
    float timeDelay = 0.0f;  // minutes of waiting once the previous row was claimed
};
FB_RECORD(FreeRewardInfo, listData, timeDelay)

struct FreeRewardData {
    std::vector<FreeRewardInfo> listData;
};
FB_RECORD(FreeRewardData, listData)

// ---- Gift codes

struct GiftCodeType {
    std::string Type;   // "coin", "gem", or an item tag ("vkn3", "vkr1001", "vkl2001")
    std::string Value;  // its first run of digits is the amount
};
FB_RECORD(GiftCodeType, Type, Value)

struct GiftCodeInfor {
    std::string Key;  // the code as typed (case-sensitive)
    std::vector<GiftCodeType> Values;
};
FB_RECORD(GiftCodeInfor, Key, Values)

struct GiftCodeInfors {
    std::vector<GiftCodeInfor> GiftCodes;
};
FB_RECORD(GiftCodeInfors, GiftCodes)

// ---- Names

// The enum name of a TypeQuest ("breaker1"), the stem of its achievement keys; "" when unknown.
std::string typeQuestName(TypeQuest type);

// Loads one of the tables above from `resources`; an empty table (with one log line
// naming the file) when it is missing or cannot be read.
template <Record T>
T loadRewardTable(const Resources& resources, const std::string& path);
extern template DataDailyGift loadRewardTable(const Resources&, const std::string&);
extern template AchievementData loadRewardTable(const Resources&, const std::string&);
extern template DailyQuestData loadRewardTable(const Resources&, const std::string&);
extern template FreeRewardData loadRewardTable(const Resources&, const std::string&);
extern template GiftCodeInfors loadRewardTable(const Resources&, const std::string&);

}  // namespace fb
