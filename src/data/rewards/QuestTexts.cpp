/*
 * Builds language keys from record ids, looks texts up by them, and lists the same keys with the
 * texts the tables hold. Lookup and listing share the key functions, so a change of key format
 * reaches both.
 */
#include "data/rewards/QuestTexts.h"

#include "core/lang/LanguageManager.h"

namespace fb {

// The key depends on the id alone: reordering the table keeps the translations, while changing an
// id points to another key.
std::string achievementNameKey(const Achievement& a) { return "achievement." + std::to_string(a.id) + ".name"; }
std::string achievementDescriptionKey(const Achievement& a) {
    return "achievement." + std::to_string(a.id) + ".description";
}
std::string dailyQuestKey(const DailyQuestDataInfo& q) { return "dailyQuest." + std::to_string(q.id); }

std::string achievementName(const Achievement& a) { return tr(achievementNameKey(a)); }
std::string achievementDescription(const Achievement& a) { return tr(achievementDescriptionKey(a)); }
std::string dailyQuestText(const DailyQuestDataInfo& q) { return tr(dailyQuestKey(q)); }

std::vector<DataText> achievementTexts(const AchievementData& table) {
    std::vector<DataText> out;
    // Each achievement gives two entries, name before description.
    for (const Achievement& a : table.listAchievement) {
        out.push_back({achievementNameKey(a), a.name});
        out.push_back({achievementDescriptionKey(a), a.descript});
    }
    return out;
}

std::vector<DataText> dailyQuestTexts(const DailyQuestData& table) {
    std::vector<DataText> out;
    for (const DailyQuestDataInfo& q : table.listDaily) out.push_back({dailyQuestKey(q), q.des});
    return out;
}

}  // namespace fb
