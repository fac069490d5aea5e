/*
 * Small pure functions that turn map and level positions, counted from 0, into the campaign's
 * enemy kinds, levels and wave counts.
 */
#include "Curve.h"

#include <cmath>

#include "data/map/CampaignPlan.h"

namespace fb::contentgen {

std::vector<int> kindsIntroducedOn(int map) {
    std::vector<int> kinds;
    for (int k = 1; k <= 12; ++k)
        if (mapIntroducing(enemyKind(k)) == map) kinds.push_back(k);
    return kinds;
}

std::vector<int> kindsOnMap(int map) {
    std::vector<int> kinds;
    for (int m = 0; m <= map; ++m)
        for (int k : kindsIntroducedOn(m)) kinds.push_back(k);
    return kinds;
}

EnemyType bossOfMap(int map) { return bossKind(map % 5 + 1); }

// n = 2 gives 1 + round(0.6) = 2, and n = 100 gives 1 + round(59.4) = 60.
int enemyLevelOf(int n) { return 1 + static_cast<int>(std::lround((n - 1) * 0.6)); }

// Integer division makes steps: levels 0 to 3 add nothing, 4 to 7 add one, 8 and 9 add two.
int wavesOf(int map, int level) { return 3 + level / 4 + (map >= 5 ? 1 : 0); }

bool hasMiniBoss(int map, int level) { return map >= 3 || (map >= 1 && level >= 4); }

bool twoPartWavesFrom(int level) { return level >= 2; }

}  // namespace fb::contentgen
