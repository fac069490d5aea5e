// The pure rules of the waves: the first-part split of a two-part wave, the survival
// difficulty tiers and the survival level draw.
#pragma once
#include <vector>

#include "data/map/LevelInfo.h"
#include "platform/base/Random.h"

namespace fb {

// Enemies of each group in the first part of a two-part wave (trunc(StartPercent) in
// all, spread in group order; the last group takes the rest, unbounded by its count).
std::vector<int> splitFirstPart(const TurnInfo& wave, Random& rng);

struct SurvivalTier {
    int ratioDamage = 0;   // extra enemy damage and hit points, per cent
    int dropGold = 0;      // per-cent chances of the drops
    int dropDamage = 0;
    int dropShield = 0;
    int dropHealing = 0;
    int firstLevel = 1;    // survival level files are drawn from this range
    int lastLevel = 10;
};

// The tier of survival wave `w` (w >= 1; anything past 40 is the top tier).
SurvivalTier survivalTier(int wave);
// Draws a level number of the tier that differs from `previous`; returns the drawn
// number (stored as the new previous) and sets `fileNumber` to the file to load
// (a positive multiple of 10 is moved down by one).
int drawSurvivalLevel(const SurvivalTier& tier, int previous, int& fileNumber, Random& rng);

}  // namespace fb
