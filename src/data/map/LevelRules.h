// What a level file must satisfy to be played to its end.
#pragma once
#include <string>
#include <vector>

#include "data/map/LevelInfo.h"

namespace fb {

// One broken rule: the field ("listTurn[2].listEnemy[0].EnemyLevels") and why.
struct LevelProblem {
    std::string field;
    std::string message;
};

// Every rule a level breaks:
// - at least one wave, and every wave has at least one group;
// - every group: a known enemy kind, count >= 1, EnemyLevels[0] >= 1; isBoss
//   exactly for the boss kinds; a boss group has count 1, is not a mini-boss and
//   sits in a single-part wave; at most one boss group in the level;
// - a two-part wave (StepPercent != 0): StepPercent a whole number >= 1 and
//   StepPercent <= N <= the wave's total count, N = trunc(StartPercent); with more
//   than one group the last group takes what the others leave, so its count must
//   be at least N.
std::vector<LevelProblem> checkLevel(const LevelInfo& level);

}  // namespace fb
