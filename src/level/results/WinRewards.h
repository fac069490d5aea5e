// What a campaign win pays, as plain rules: stars from the hit points left, coins per
// unpaid star tier, first-clear gems, the doubles, and the item drops and bag room.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Random.h"

namespace fb {

struct DataLevel;
struct DataItemDropInfo;
struct DataItemDrop;
struct DataItem;
struct ItemInfo;

// Stars earned − 1: 2 from 70 % of the hit points left, 1 from 30 %, else 0.
int countStarFromHp(float hp, float maxHp);

struct WinPay {
    int64_t coin = 0;
    int64_t gem = 0;
    bool isRewarded = false;  // the first-clear reward had been paid before this win
};

// coinCollect plus the coins of every star tier 0..countStar not yet paid, the
// first-clear gems unless paid, the whole coin sum doubled when double coins are owned.
WinPay computeWinPay(const DataLevel& level, const DataItemDropInfo* entry, int coinCollect, int countStar,
                     bool doubleCoin);

// The items a win drops: one roll per chance of the entry's list (a chance of c drops
// on a draw 1..100 not above c). An element is null when drawing the item failed; it
// still counts as a drop.
std::vector<const ItemInfo*> rollWinDrops(const DataItemDrop& table, int stage, int level, const DataItem& catalogue,
                                          Random& rng = Random::global());

}  // namespace fb
