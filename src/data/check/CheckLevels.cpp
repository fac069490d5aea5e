// Checks of the level files: each one playable to its end, and the campaign's
// difficulty rules across them.
#include <algorithm>
#include <climits>
#include <set>

#include "data/check/CheckContext.h"
#include "data/enemy/EnemyStats.h"
#include "data/map/CampaignPlan.h"
#include "data/map/LevelFiles.h"
#include "data/map/LevelRules.h"

namespace fb::check {

namespace {

// With a base of 4, the next level may have 4 to 7; 8 is reported as a jump.
inline constexpr int kSmoothStep = 3;        // most the base enemy level may rise from one level to the next
inline constexpr int kTutorialWaves = 3;     // the tutorial is short...
inline constexpr int kTutorialWaveSize = 4;  // ...and gentle

// Returns the number of mini-boss groups of the level.
int checkCampaignLevel(Context& ctx, const std::string& file, const LevelInfo& info, int map, int level,
                       std::set<int>& kindsSeen) {
    int miniBosses = 0;
    int bossGroups = 0;
    for (size_t w = 0; w < info.listTurn.size(); ++w) {
        const TurnInfo& turn = info.listTurn[w];
        for (size_t g = 0; g < turn.listEnemy.size(); ++g) {
            const EnemyInfo& e = turn.listEnemy[g];
            const std::string f = at("listTurn", w) + "." + at("listEnemy", g);
            const int kind = static_cast<int>(e.enemyType);
            // emplace leaves an existing entry alone, so the first file naming a template is the
            // one kept for checkNamedEnemies. An invalid kind has no template to look up.
            if (isEnemyType(kind)) ctx.enemiesNamed.emplace(enemyTemplateId(e.enemyType, e.IsMiniBoss), file);
            if (!isBossType(e.enemyType)) {
                // Shared by the whole campaign: the set is filled level by level and judged by
                // checkLevels at the end.
                kindsSeen.insert(kind);
                // Bosses have rules of their own below.
                if (const int joins = mapIntroducing(e.enemyType); joins > map)
                    ctx.fail(file, f + ".enemyType", enemyTypeName(e.enemyType) + " joins the campaign on map " + std::to_string(joins));
            }
            if (e.IsMiniBoss) ++miniBosses;
            if (map == 0 && e.IsMiniBoss) ctx.fail(file, f + ".IsMiniBoss", "no mini-bosses on map 0");
            // From here on the group's isBoss flag decides, not its kind; a boss kind without the
            // flag does not count as the level's boss.
            if (!e.isBoss) continue;
            ++bossGroups;
            // Bosses repeat in a cycle of five: map 0 wants boss 1, map 4 wants boss 5, and a map
            // 5 would want boss 1 again.
            const EnemyType want = bossKind(map % 5 + 1);
            // A misplaced boss is reported for its place alone; its kind is compared only on the
            // last level.
            if (level != kLevelsPerMap - 1) ctx.fail(file, f + ".isBoss", "bosses only on a map's last level");
            else if (e.enemyType != want) ctx.fail(file, f + ".enemyType", "map " + std::to_string(map) + "'s boss is " + enemyTypeName(want));
        }
    }
    if (level == kLevelsPerMap - 1 && bossGroups == 0) ctx.fail(file, "listTurn", "a map's last level ends with a boss");
    return miniBosses;
}

// The lowest EnemyLevels[0] of the common enemies of a level; INT_MAX for none.
int baseLevel(const LevelInfo& info) {
    // INT_MAX is the starting value for the minimum and remains when no group qualifies. Bosses
    // and mini-bosses are left out so that their levels do not distort the difficulty curve.
    int base = INT_MAX;
    for (const TurnInfo& t : info.listTurn)
        for (const EnemyInfo& e : t.listEnemy)
            if (!e.isBoss && !e.IsMiniBoss && !e.EnemyLevels.empty()) base = std::min(base, e.EnemyLevels[0]);
    return base;
}

// The tutorial stands outside the campaign, so its enemies count neither towards the kinds seen
// nor towards the rise in enemy level.
void checkTutorial(Context& ctx, const std::string& file, const LevelInfo& info) {
    if (info.listTurn.size() > static_cast<size_t>(kTutorialWaves))
        ctx.fail(file, "listTurn", "the tutorial has at most " + std::to_string(kTutorialWaves) + " waves");
    for (size_t w = 0; w < info.listTurn.size(); ++w) {
        const TurnInfo& t = info.listTurn[w];
        if (t.CountTotalEnemy() > kTutorialWaveSize)
            ctx.fail(file, at("listTurn", w), "a tutorial wave has at most " + std::to_string(kTutorialWaveSize) + " enemies");
        for (size_t g = 0; g < t.listEnemy.size(); ++g) {
            const EnemyInfo& e = t.listEnemy[g];
            const std::string f = at("listTurn", w) + "." + at("listEnemy", g);
            // Uses the plain template even for a group marked as mini-boss, since the tutorial
            // refuses those just below.
            if (isEnemyType(static_cast<int>(e.enemyType))) ctx.enemiesNamed.emplace(enemyTemplateId(e.enemyType, false), file);
            if (e.isBoss || e.IsMiniBoss) ctx.fail(file, f, "no bosses or mini-bosses in the tutorial");
            if (!e.EnemyLevels.empty() && e.EnemyLevels[0] != 1) ctx.fail(file, f + ".EnemyLevels[0]", "tutorial enemies are level 1");
        }
    }
}

// Loads a level file and reports what LevelRules finds.
std::optional<LevelInfo> loadLevelFile(Context& ctx, int number) {
    // An empty result means the file could not be loaded, which load has already reported. A level
    // that breaks rules is still returned, so the caller can go on with its own checks.
    auto info = ctx.load<LevelInfo>(levelResourceName(number), ctx.levelPassword);
    if (!info) return info;
    const std::string file = levelFileName(number);
    for (const LevelProblem& p : checkLevel(*info)) ctx.fail(file, p.field, p.message);
    // Ties the number stored inside the file to the number its name is built from.
    if (info->level != number) ctx.fail(file, "level", "must be " + std::to_string(number));
    return info;
}

}  // namespace

void checkLevels(Context& ctx) {
    std::set<int> kindsSeen;
    // Carried across map borders, so the first level of a map is compared with the end of the map
    // before. Zero means no base yet, which exempts the first one from the jump test.
    int lastBase = 0;
    bool campaignRead = true;  // rules of the whole campaign skip one with unreadable files
    for (int map = 0; map < kMapCount; ++map) {
        int miniBosses = 0;
        bool allRead = true;  // a map with a file that cannot be read is not judged as a whole
        for (int level = 0; level < kLevelsPerMap; ++level) {
            const int number = campaignLevelNumber(map, level);
            auto info = loadLevelFile(ctx, number);
            if (!info) {
                // One unreadable file switches off the mini-boss test of its map and the test for
                // unseen kinds, because the missing groups might be in it.
                allRead = campaignRead = false;
                continue;
            }
            const std::string file = levelFileName(number);
            miniBosses += checkCampaignLevel(ctx, file, *info, map, level, kindsSeen);
            const int base = baseLevel(*info);
            // A level without common enemies leaves lastBase as it was, so the next one is
            // measured against the last level that had some.
            if (base == INT_MAX) continue;
            if (base < lastBase) ctx.fail(file, "listTurn", "enemy level " + std::to_string(base) + " falls below the previous level's " + std::to_string(lastBase));
            else if (lastBase > 0 && base - lastBase > kSmoothStep)
                ctx.fail(file, "listTurn", "enemy level jumps from " + std::to_string(lastBase) + " to " + std::to_string(base));
            // Updated even after a report, so one odd level does not make all later ones fail.
            // With bases 2, 9, 10 the 9 is reported and the 10 passes.
            lastBase = base;
        }
        // No single level is at fault when the whole map lacks a mini-boss, so the report names
        // the map's last file.
        if (map >= kFirstMiniBossMap && allRead && miniBosses == 0)
            ctx.fail(levelFileName(campaignLevelNumber(map, kLevelsPerMap - 1)), "listTurn",
                     "map " + std::to_string(map) + " has no mini-boss");
    }
    // Covers the kinds numbered 1 to 12. Bosses never enter kindsSeen; they are held to the
    // last-level rule instead.
    for (int k = 1; k <= 12 && campaignRead; ++k)
        if (!kindsSeen.count(k))
            ctx.fail(levelFileName(campaignLevelNumber(kMapCount - 1, kLevelsPerMap - 1)), "listTurn",
                     "enemy" + std::to_string(k) + " never appears in the campaign");
    if (auto tutorial = loadLevelFile(ctx, kTutorialLevel)) checkTutorial(ctx, levelFileName(kTutorialLevel), *tutorial);
}

}  // namespace fb::check
