/*
 * Works out bag room on demand from the unlocked slot count in the preferences and the entries in
 * the bag, keeping no state of its own.
 */
#include "data/item/BagSpace.h"

#include <algorithm>

#include "core/save/PrefsKeys.h"
#include "platform/store/Preferences.h"

namespace fb {

int usableBagSlots(int tab) {
    int unlocked = Preferences::global().getInt(PrefsKeys::DataSlot(tab), PrefsKeys::kDefaultDataSlot);
    return std::clamp(unlocked, 0, kBagGridSlots);
}

int freeBagSlots(const DataItem2& bag, int tab) {
    int held = static_cast<int>(bag.FindItemByTab(tab).size());
    // A tab may hold more than its usable slots: 17 held with 15 usable gives 0, not -2, which
    // would eat into other tabs' room in freeBagSlotsTotal.
    return std::max(0, usableBagSlots(tab) - held);
}

int freeBagSlotsTotal(const DataItem2& bag) {
    int total = 0;
    for (int tab = 0; tab < kBagTabs; ++tab) total += freeBagSlots(bag, tab);
    return total;
}

bool isBagFull(const DataItem2& bag) {
    for (int tab = 0; tab < kBagTabs; ++tab)
        if (freeBagSlots(bag, tab) == 0) return true;
    return false;
}

}  // namespace fb
