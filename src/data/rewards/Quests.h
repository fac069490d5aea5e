// Achievements and daily quests: their counting, claims, daily reset and badges. Each
// operation needs only the shipped table and the preferences store, never a screen, so
// the counting goes on in every scene (QuestCounter feeds these from each scene's bus).
//
// Achievement keys, per kind (its enum name, e.g. "breaker1"): "current" (the count,
// kept from tier to tier), "curIndexMax" (the current tier), "isReward" (1 while the
// tier's reward waits) and "isCompleted" (1 once the last tier was claimed).
// Daily quest keys: "DataDailyQuest" + id (progress), + "reward" (1 once claimed),
// "CompleteAllDaiQuest" (1 once today's all-done achievement was posted) and the day
// of the "dailyquest" event.
#pragma once
#include "data/rewards/RewardTables.h"

namespace fb {

// ---- Achievements

struct AchievementState {
    int current = 0;
    int tier = 0;            // clamped to the tiers
    bool claimable = false;  // "isReward" 1
    bool completed = false;
    const AchievementDetail* detail = nullptr;  // the current tier (null without tiers)
};
AchievementState readAchievement(const Achievement& a);

// Counts one event of kind `type`; ignored without an achievement of that kind, while a
// tier waits to be claimed, and once completed. True when it counted.
bool countAchievement(const AchievementData& table, TypeQuest type);
// Pays the current tier of `type` and moves on to the next (or completes), in one save
// step; only while the tier is claimable, so a second tap pays nothing. True when paid.
bool claimAchievement(const AchievementData& table, TypeQuest type);
// Achievements waiting to be claimed.
int claimableAchievements(const AchievementData& table);

// ---- Daily quests

inline constexpr int kAllDoneQuest = 4;  // the quest that counts the other quests done

struct DailyQuestState {
    int progress = 0;
    bool claimed = false;
    bool done = false;  // progress reached the target
};
DailyQuestState readDailyQuest(const DailyQuestDataInfo& q);

// On the first check of a later calendar day: pays every finished, unclaimed quest, then
// starts every quest over, in one save step. True when a reset ran.
bool checkDailyReset(const DailyQuestData& table);
// Counts one event for quest `id`: the day's reset first, then +1 up to the target.
// Unknown ids and the all-done quest are ignored. True when it counted.
bool countDailyQuest(const DailyQuestData& table, int id);
// The all-done quest's progress: the number of the other quests done, up to its target;
// when all of them are done, the all-done achievement is posted once that day.
void refreshAllDoneQuest(const DailyQuestData& table);
// Pays quest `id` once when done and not yet claimed (one save step). True when paid.
bool claimDailyQuest(const DailyQuestData& table, int id);
// Done quests not yet claimed.
int claimableDailyQuests(const DailyQuestData& table);

}  // namespace fb
