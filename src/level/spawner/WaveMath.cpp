/*
 * Splits a wave's first part among its enemy groups, maps a survival wave number to its tier, and
 * draws a level from that tier's range, with randomness drawn from the caller's generator.
 */
#include "level/spawner/WaveMath.h"

#include <algorithm>

namespace fb {

std::vector<int> splitFirstPart(const TurnInfo& wave, Random& rng) {
    const int k = static_cast<int>(wave.listEnemy.size());
    const int n = static_cast<int>(wave.StartPercent);
    std::vector<int> out;
    int sum = 0;
    for (int i = 0; i < k; ++i) {
        const int count = wave.listEnemy[static_cast<size_t>(i)].count;
        int v;
        // With n = 10 and counts 4, 5, 8, a first draw of 7 is cut to 4, a second draw from 0 to 6
        // may give 2, and the last group gets 10 - 4 - 2 = 4.
        if (i == 0 && k == 1) v = std::clamp(n, 0, std::max(count, 0));
        else if (i == 0) v = std::clamp(rng.rangeInclusive(0, std::max(n, 0)), 0, std::max(count, 0));
        else if (i < k - 1) v = std::clamp(rng.rangeInclusive(0, std::max(n - sum, 0)), 0, std::max(count, 0));
        else v = std::max(n - sum, 0);
        out.push_back(v);
        sum += v;
    }
    return out;
}

SurvivalTier survivalTier(int w) {
    if (w <= 5) return {0, 55, 5, 3, 5, 1, 10};
    if (w <= 10) return {5, 30, 8, 3, 15, 21, 35};
    if (w <= 20) return {10, 25, 10, 6, 20, 40, 55};
    if (w <= 40) return {15, 20, 12, 12, 25, 65, 80};
    return {20, 15, 20, 15, 30, 81, 100};
}

int drawSurvivalLevel(const SurvivalTier& tier, int previous, int& fileNumber, Random& rng) {
    int drawn = rng.rangeInclusive(tier.firstLevel, tier.lastLevel);
    while (drawn == previous) drawn = rng.rangeInclusive(tier.firstLevel, tier.lastLevel);
    // A draw of 30 loads file 29 but returns 30, so pass the returned draw back as previous.
    fileNumber = drawn > 0 && drawn % 10 == 0 ? drawn - 1 : drawn;
    return drawn;
}

}  // namespace fb
