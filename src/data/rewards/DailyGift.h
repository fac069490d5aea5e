// The daily gift calendar's stored state and its two operations: the day roll when the
// menu loads and the claim. The keys are "DataDateGift" (the current day D, 1-based),
// "DataDayGiftClame" + d (day index d: 0 not reached, 1 available, 2 claimed),
// "DataDayGiftClameall" (1 while day D's gift waits, 0 once claimed) and the stamp
// "DataDateTimeGift1" (when day D opened).
#pragma once
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "data/rewards/RewardSlots.h"
#include "data/rewards/RewardTables.h"

namespace fb {

inline constexpr int kGiftTotalDays = 15;
inline constexpr int kGiftResetHours = 23;

struct DailyGiftState {
    int day = 1;               // D, the current day (1-based)
    bool waiting = false;      // day D's gift can be claimed
    std::vector<int> status;   // per day index: 0, 1 or 2 (other stored values read 0)
    bool anyAvailable() const;
};

// The first load: day index 0 opens, and an absent "DataDayGiftClameall" becomes 1.
void prepareDailyGift();
// Opens day D + 1 when day D was claimed, at least `resetHours` passed since day D
// opened and D < `totalDays`: at most one day per call, however long the player was
// away. A clock behind the stamp opens nothing and moves the stamp to now. True when
// a day opened.
bool rollDailyGift(int totalDays = kGiftTotalDays, int resetHours = kGiftResetHours);
DailyGiftState readDailyGift(int totalDays = kGiftTotalDays);

// What a claim paid and shows.
struct GiftClaim {
    bool paid = false;                // false: nothing was waiting, or the save failed
    std::vector<ItemClameInfo> shown;  // one slot per reward paid
    bool bagFull = false;             // an item went to a full bag tab (it is kept, hidden)
};

// Claims day D when its gift waits: pays every reward of the day (coins, gems, items,
// boosters) and marks the day claimed in one save step. A second claim pays nothing.
GiftClaim claimDailyGift(const DataDailyGift& table, const DataItem& catalogue);

// The slot a gift-table reward shows (icon, frame, amount).
ItemClameInfo giftSlot(const DataDailyGiftInfo& reward, const DataItem& catalogue);

}  // namespace fb
