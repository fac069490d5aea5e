// How much room the bag has: per tab (0 weapons, 1 armour, 2 crystals) the unlocked
// slots ("DataSlot" + tab, default 15) that the bag grid shows, minus the entries held.
#pragma once
#include "data/item/Bag.h"

namespace fb {

inline constexpr int kBagTabs = 3;
// Slots the bag grid shows per tab (three pages of fifteen); unlocked slots beyond it never appear.
inline constexpr int kBagGridSlots = 45;

// Unlocked slots of a tab that the grid shows.
int usableBagSlots(int tab);
// Free slots of a tab (0 when it holds more than it may).
int freeBagSlots(const DataItem2& bag, int tab);
// Free slots summed over the three tabs.
int freeBagSlotsTotal(const DataItem2& bag);
// True when any tab has no free slot.
bool isBagFull(const DataItem2& bag);

}  // namespace fb
