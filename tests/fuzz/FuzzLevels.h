// What a level the rules accept promises (the spawner relies on it).
#pragma once
#include <cmath>
#include <cstdlib>

#include "data/map/LevelRules.h"

namespace fb::fuzz {

inline void expectPlayable(const LevelInfo& level) {
    if (level.listTurn.empty()) std::abort();
    int bosses = 0;
    for (const TurnInfo& turn : level.listTurn) {
        if (turn.listEnemy.empty()) std::abort();
        for (const EnemyInfo& e : turn.listEnemy) {
            int spawnLevel = 0;
            if (!isEnemyType(static_cast<int32_t>(e.enemyType)) || e.count < 1 || !e.spawnLevel(spawnLevel) ||
                spawnLevel < 1)
                std::abort();
            if (e.isBoss && (e.count != 1 || turn.StepPercent != 0 || ++bosses > 1)) std::abort();
        }
        // Two parts: a whole number of deaths >= 1 starts the second, within the first part's
        // trunc(StartPercent) enemies, which the wave has.
        if (turn.StepPercent != 0 &&
            !(turn.StepPercent >= 1 && turn.StepPercent == std::floor(turn.StepPercent) &&
              turn.StepPercent <= std::trunc(turn.StartPercent) &&
              std::trunc(turn.StartPercent) <= static_cast<float>(turn.CountTotalEnemy())))
            std::abort();
    }
}

}  // namespace fb::fuzz
