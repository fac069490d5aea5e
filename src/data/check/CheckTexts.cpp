// The content's texts against the language tables: every text a screen shows (enemy names
// included) has its key in the English and the Vietnamese table, the English line is the
// content's text, and a progress mark ("*", "@") of the text is in both languages.
#include <algorithm>
#include <set>
#include <utility>

#include "core/lang/LanguageTable.h"
#include "data/check/CheckContext.h"
#include "data/enemy/EnemyStats.h"
#include "data/hero/HeroTexts.h"
#include "data/rewards/QuestTexts.h"

namespace fb::check {

namespace {

std::optional<LanguageTable> loadLanguage(Context& ctx, const std::string& name) {
    std::string error;
    const std::string path = "Localization/" + name;
    auto text = ctx.resources.loadText(path, &error);
    if (!text) {
        ctx.fail(path + ".txt", "", "cannot be read: " + error);
        return std::nullopt;
    }
    return parseLanguageTable(*text);
}

void checkText(Context& ctx, const std::string& file, const DataText& t, const LanguageTable& en,
               const LanguageTable& vi) {
    const std::string* english = en.find(t.key);
    if (!english) {
        ctx.fail(file, t.key, "missing from the English table");
    } else if (*english != t.english) {
        ctx.fail(file, t.key, "the English table reads \"" + *english + "\", the content \"" + t.english + "\"");
    }
    const std::string* vietnamese = vi.find(t.key);
    if (!vietnamese) {
        ctx.fail(file, t.key, "missing from the Vietnamese table");
        return;
    }
    for (char mark : {'*', '@'})
        if (std::count(t.english.begin(), t.english.end(), mark) != std::count(vietnamese->begin(), vietnamese->end(), mark))
            ctx.fail(file, t.key, std::string("the Vietnamese text lacks or adds the mark ") + mark);
}

}  // namespace

void checkTexts(Context& ctx) {
    const auto en = loadLanguage(ctx, "English");
    const auto vi = loadLanguage(ctx, "Vietnamese");
    if (!en || !vi) return;
    // A text several records share (a family's name at its three rarities) is told once.
    std::set<std::pair<std::string, std::string>> seen;
    auto each = [&](const std::string& file, const std::vector<DataText>& texts) {
        for (const DataText& t : texts)
            if (seen.insert({t.key, t.english}).second) checkText(ctx, file, t, *en, *vi);
    };
    if (ctx.rosterLoaded) each(std::string(TablePaths::HeroesData) + ".json", rosterTexts(ctx.tables.dataHero));
    if (ctx.catalogueLoaded) each(std::string(TablePaths::DataItem) + ".json", catalogueTexts(ctx.tables.dataItem));
    // The tables below were loaded (and their faults reported) by the other parts.
    if (auto t = loadTable<AchievementData>(ctx.resources, RewardTablePaths::AchieData))
        each(std::string(RewardTablePaths::AchieData) + ".json", achievementTexts(*t));
    if (auto t = loadTable<DailyQuestData>(ctx.resources, RewardTablePaths::DataDailyQuest))
        each(std::string(RewardTablePaths::DataDailyQuest) + ".json", dailyQuestTexts(*t));
    if (auto t = loadTable<EnemiesData>(ctx.resources, kEnemiesDataResource)) {
        std::vector<DataText> names;
        for (const EnemyStats& e : t->listEnemy) names.push_back({enemyNameKey(e), e.nameEnemy});
        each(std::string(kEnemiesDataResource) + ".json", names);
    }
    if (auto t = loadTable<IAPPackageData>(ctx.resources, kIAPPackageDataResource))
        each(std::string(kIAPPackageDataResource) + ".json", packageTexts(*t));
}

}  // namespace fb::check
