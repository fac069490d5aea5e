// The free reward rows: row 0 is available at once; every later row waits its own delay
// after the previous row was claimed, and each is claimed by watching a rewarded video.
// Keys per row i: "DataFreeReward" + i (1 once claimed), "CountTimeFree" + i (when its
// wait began) and "CurCountTimeFree" + i (the seconds of that wait). The wait's start is
// stored the moment it begins, so closing the list, or a killed process, never restarts
// it; what is left is always within 0 ... the row's delay. On a later calendar day every
// row starts over.
#pragma once
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "data/rewards/RewardSlots.h"
#include "data/rewards/RewardTables.h"

namespace fb {

enum class FreeRowState { Locked, Counting, Available, Claimed };

struct FreeRow {
    FreeRowState state = FreeRowState::Locked;
    float secondsLeft = 0.0f;  // while Counting
};

// A later calendar day clears every row; true when it did.
bool checkFreeRewardReset(int rows);
// Row i's state now (a row whose previous row was claimed starts its wait here if it
// had not started yet).
FreeRow readFreeRow(const FreeRewardData& table, int i);
// Pays row i when it is available (called when its video completed): coins, gems and
// one booster per booster reward, the row marked claimed and the next row's wait
// started, in one save step. The slots shown; empty when nothing was paid.
std::vector<ItemClameInfo> claimFreeRow(const FreeRewardData& table, int i, const DataItem& catalogue);
// "mm:ss" of a countdown: minutes and seconds (rounded, halves to even), each 0..59.
std::string countdownText(float seconds);

}  // namespace fb
