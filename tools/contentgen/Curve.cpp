#include "Curve.h"

#include <cmath>

namespace fb::contentgen {

std::vector<int> kindsIntroducedOn(int map) {
    // Map 0 builds on the first two kinds; map 3 adds two; the others one each.
    static const std::vector<std::vector<int>> joins = {{1, 2}, {3}, {4}, {5, 6}, {7}, {8}, {9}, {10}, {11}, {12}};
    return map >= 0 && map < static_cast<int>(joins.size()) ? joins[map] : std::vector<int>{};
}

std::vector<int> kindsOnMap(int map) {
    std::vector<int> kinds;
    for (int m = 0; m <= map; ++m)
        for (int k : kindsIntroducedOn(m)) kinds.push_back(k);
    return kinds;
}

EnemyType bossOfMap(int map) { return bossKind(map % 5 + 1); }

int enemyLevelOf(int n) { return 1 + static_cast<int>(std::lround((n - 1) * 0.6)); }

int wavesOf(int map, int level) { return 3 + level / 4 + (map >= 5 ? 1 : 0); }

bool hasMiniBoss(int map, int level) { return map >= 3 || (map >= 1 && level >= 4); }

bool twoPartWavesFrom(int level) { return level >= 2; }

}  // namespace fb::contentgen
