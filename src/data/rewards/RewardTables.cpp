/*
 * Looks up rows of the reward tables and loads those tables from resources. A failed load is
 * logged and replaced by a default-constructed table, so callers get a value rather than an error.
 * The lookups scan from the front and return pointers into the table's own vector, so a pointer
 * must not outlive the table or a change to its list.
 */
#include "data/rewards/RewardTables.h"

#include "data/item/LoadTable.h"
#include "platform/base/Log.h"

namespace fb {

const Achievement* AchievementData::GetAchievement(TypeQuest type) const {
    for (const Achievement& a : listAchievement)
        if (a.typeQuest == type) return &a;
    return nullptr;
}

const DailyQuestDataInfo* DailyQuestData::Find(int id) const {
    for (const DailyQuestDataInfo& q : listDaily)
        if (q.id == id) return &q;
    return nullptr;
}

std::string typeQuestName(TypeQuest type) {
    switch (type) {
        case TypeQuest::breaker1: return "breaker1";
        case TypeQuest::getOutMyWay1: return "getOutMyWay1";
        case TypeQuest::collector1: return "collector1";
        case TypeQuest::morePower1: return "morePower1";
        case TypeQuest::grandMaster1: return "grandMaster1";
        case TypeQuest::SohuuHero: return "SohuuHero";
        case TypeQuest::CompleteDailyQuest: return "CompleteDailyQuest";
        case TypeQuest::GetCoinFree: return "GetCoinFree";
        case TypeQuest::ViewAdsX2: return "ViewAdsX2";
        case TypeQuest::UseBooster: return "UseBooster";
        case TypeQuest::RateGame: return "RateGame";
    }
    // No default label: a compiler that warns about unhandled enumerators can then point out a new
    // TypeQuest.
    return "";
}

template <Record T>
T loadRewardTable(const Resources& resources, const std::string& path) {
    std::string error;
    if (auto table = loadTable<T>(resources, path, &error)) return std::move(*table);
    logLine("rewards: " + error);
    return T{};
}

// The template body is visible only in this source file, so a table type without an instantiation
// here fails to link.
template DataDailyGift loadRewardTable(const Resources&, const std::string&);
template AchievementData loadRewardTable(const Resources&, const std::string&);
template DailyQuestData loadRewardTable(const Resources&, const std::string&);
template FreeRewardData loadRewardTable(const Resources&, const std::string&);
template GiftCodeInfors loadRewardTable(const Resources&, const std::string&);

}  // namespace fb
