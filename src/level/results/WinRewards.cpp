/*
 * Works out pay and drops from the values passed in, without saving or showing anything; chance
 * enters only through `rng`.
 */
#include "level/results/WinRewards.h"

#include "data/item/ItemDrop.h"
#include "data/map/DataListMap.h"

namespace fb {

int countStarFromHp(float hp, float maxHp) {
    // In tenths, so that exactly 30 % or 70 % is not lost to rounding.
    if (hp * 10 >= 7 * maxHp) return 2;
    if (hp * 10 >= 3 * maxHp) return 1;
    return 0;
}

WinPay computeWinPay(const DataLevel& level, const DataItemDropInfo* entry, int coinCollect, int countStar,
                     bool doubleCoin) {
    WinPay pay;
    pay.coin = coinCollect;
    pay.isRewarded = level.isReward;
    if (entry) {
        // Tiers already paid are skipped: with countStar 1 and tier 0 paid, only tier 1 adds
        // coins. A tier missing from either list adds nothing.
        for (int i = 0; i <= countStar && i < static_cast<int>(level.isRewardCoins.size()); ++i)
            if (!level.isRewardCoins[i] && i < static_cast<int>(entry->coin.size())) pay.coin += entry->coin[i];
        pay.gem = pay.isRewarded ? 0 : entry->gem;
    }
    // Doubling comes after the tiers, so 100 collected plus 50 for a tier pays 300. Gems are not
    // doubled.
    if (doubleCoin) pay.coin *= 2;
    return pay;
}

std::vector<const ItemInfo*> rollWinDrops(const DataItemDrop& table, int stage, int level, const DataItem& catalogue,
                                          Random& rng) {
    std::vector<const ItemInfo*> drops;
    const DataItemDropInfo* entry = table.Find(stage, level);
    if (!entry) return drops;
    for (int chance : entry->drop)
        if (chance >= rng.rangeInclusive(1, 100)) drops.push_back(table.FindItemDrop(stage, level, catalogue, rng));
    return drops;
}

}  // namespace fb
