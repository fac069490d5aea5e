/*
 * Walks a parsed level wave by wave and group by group and gathers every broken rule, so one pass
 * can report several faults of a file. Nothing stops at the first failure; an empty result means
 * the level passed. The group rules run for each wave, while the start and step arithmetic at the
 * end of the loop is only for waves that spawn in two parts.
 */
#include "data/map/LevelRules.h"

#include <algorithm>
#include <cmath>

namespace fb {

std::vector<LevelProblem> checkLevel(const LevelInfo& level) {
    std::vector<LevelProblem> out;
    auto fail = [&out](std::string field, std::string message) { out.push_back({std::move(field), std::move(message)}); };
    if (level.listTurn.empty()) fail("listTurn", "the level has no waves");
    int bossGroups = 0;
    for (size_t w = 0; w < level.listTurn.size(); ++w) {
        const TurnInfo& turn = level.listTurn[w];
        const std::string wave = "listTurn[" + std::to_string(w) + "]";
        if (turn.listEnemy.empty()) fail(wave + ".listEnemy", "the wave has no groups");
        const bool twoPart = turn.StepPercent != 0;
        for (size_t g = 0; g < turn.listEnemy.size(); ++g) {
            const EnemyInfo& e = turn.listEnemy[g];
            const std::string group = wave + ".listEnemy[" + std::to_string(g) + "]";
            // Kept for the boss check below, so an unknown kind gets one message and not a second
            // one about isBoss.
            const bool known = isEnemyType(static_cast<int32_t>(e.enemyType));
            if (!known) fail(group + ".enemyType", "unknown enemy kind " + std::to_string(static_cast<int>(e.enemyType)));
            if (e.count < 1) fail(group + ".count", "must be at least 1");
            if (e.EnemyLevels.empty()) fail(group + ".EnemyLevels", "has no level [0]");
            else if (e.EnemyLevels[0] < 1) fail(group + ".EnemyLevels[0]", "must be at least 1");
            if (known && e.isBoss != isBossType(e.enemyType))
                fail(group + ".isBoss", e.isBoss ? "set on a common enemy" : "not set on a boss kind");
            if (e.isBoss) {
                ++bossGroups;
                if (e.count != 1) fail(group + ".count", "a boss group spawns one boss");
                if (e.IsMiniBoss) fail(group + ".IsMiniBoss", "a boss is not a mini-boss");
                if (twoPart) fail(wave + ".StepPercent", "a boss wave must spawn at once (0)");
                // Tested with == so that a level with three or more boss groups gets this message
                // once, at the second.
                if (bossGroups == 2) fail(group + ".isBoss", "only the first boss group of a level spawns");
            }
        }
        if (!twoPart) continue;
        const float step = turn.StepPercent;
        // A float past the int range (or NaN) has no int value: held to the range, NaN as 0.
        const float start = std::isnan(turn.StartPercent) ? 0.0f : std::trunc(turn.StartPercent);
        // 2147483520 is the largest float below 2^31; INT32_MAX itself would round up to 2^31 as a
        // float, and casting that to int is undefined.
        const int n = static_cast<int>(std::clamp(start, -2147483648.0f, 2147483520.0f));
        const int total = turn.CountTotalEnemy();
        // NaN lands here too, because it is unequal to its own floor.
        if (step < 1 || step != std::floor(step)) fail(wave + ".StepPercent", "must be a whole number of deaths >= 1");
        // StartPercent 4.9 puts 4 enemies in the first part, so a StepPercent of 5 waits for a
        // fifth death that cannot come.
        if (step > n) fail(wave + ".StepPercent", "the second part would never start: more than the first part's " +
                                                      std::to_string(n) + " enemies");
        // Compared before the clamp: a first part past the int range never fits a wave.
        if (start > static_cast<float>(total))
            fail(wave + ".StartPercent", "first part of " + std::to_string(n) + " exceeds the wave's " +
                                             std::to_string(total) + " enemies");
        // With a first part of 6 and a last group of 4 this fails even if the wave totals 10.
        if (turn.listEnemy.size() > 1 && turn.listEnemy.back().count < n)
            fail(wave + ".listEnemy[" + std::to_string(turn.listEnemy.size() - 1) + "].count",
                 "the last group may take the whole first part of " + std::to_string(n));
    }
    return out;
}

}  // namespace fb
