// The achievement and daily-quest texts in the current language (keys as
// data/item/DataTexts.h: "achievement.3.name", "achievement.3.description", "dailyQuest.2").
// A description keeps the content's progress mark ("*" or "@") in every language.
#pragma once
#include <string>
#include <vector>

#include "data/item/DataTexts.h"
#include "data/rewards/RewardTables.h"

namespace fb {

std::string achievementNameKey(const Achievement& a);
std::string achievementDescriptionKey(const Achievement& a);
std::string dailyQuestKey(const DailyQuestDataInfo& q);

std::string achievementName(const Achievement& a);
std::string achievementDescription(const Achievement& a);
std::string dailyQuestText(const DailyQuestDataInfo& q);

std::vector<DataText> achievementTexts(const AchievementData& table);
std::vector<DataText> dailyQuestTexts(const DailyQuestData& table);

}  // namespace fb
