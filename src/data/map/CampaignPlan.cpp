#include "data/map/CampaignPlan.h"

namespace fb {

int mapIntroducing(EnemyType kind) {
    if (!isEnemyType(static_cast<int32_t>(kind))) return -1;
    const int n = static_cast<int>(kind);
    if (isBossType(kind)) return n / 1000 - 1;
    // Map 0 starts with the first two kinds and map 3 adds two; every other map adds one.
    static constexpr int kJoins[12] = {0, 0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9};
    return kJoins[n - 1];
}

}  // namespace fb
