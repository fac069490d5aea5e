// One level's waves, as shipped in the level files ("level<n>.json").
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/enemy/EnemyType.h"
#include "platform/store/Record.h"

namespace fb {

enum class PositionType : int32_t { left = 0, right = 1 };

// One group of a wave.
struct EnemyInfo {
    bool IsMiniBoss = false;  // spawn the kind's mini-boss template
    bool isBoss = false;      // a boss spawn (one per level; it always counts as one enemy)
    EnemyType enemyType = EnemyType::enemy1;
    PositionType posType = PositionType::left;  // for the level tools
    int level = 0;                              // for the level tools; the game uses EnemyLevels[0]
    int count = 0;                              // enemies of this group in the wave
    std::vector<int> EnemyLevels;               // [0] is the level every enemy of the group gets

    EnemyInfo() = default;
    EnemyInfo(EnemyType enemyType, int /*coin*/, int level) : enemyType(enemyType), level(level), count(1) {}

    // EnemyLevels[0], or nothing when the list is empty.
    bool spawnLevel(int& out) const {
        if (EnemyLevels.empty()) return false;
        out = EnemyLevels[0];
        return true;
    }
};
FB_RECORD(EnemyInfo, IsMiniBoss, isBoss, enemyType, posType, level, count, EnemyLevels)

// One wave. StepPercent 0: every group spawns at once. Otherwise the first part
// spawns trunc(StartPercent) enemies spread over the groups, and the rest follows
// after StepPercent deaths.
struct TurnInfo {
    std::string Name;
    std::vector<EnemyInfo> listEnemy;
    float StartPercent = 0;
    float StepPercent = 0;

    // The sum of the groups' counts, held to the int range.
    int CountTotalEnemy() const {
        int64_t n = 0;
        for (const EnemyInfo& e : listEnemy) n += e.count;
        return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
    }
};
FB_RECORD(TurnInfo, Name, listEnemy, StartPercent, StepPercent)

struct LevelInfo {
    int level = 0;
    std::vector<TurnInfo> listTurn;
};
FB_RECORD(LevelInfo, level, listTurn)

// The same pair as an authoring asset of the level tools.
using LevelInfoData = LevelInfo;

}  // namespace fb
