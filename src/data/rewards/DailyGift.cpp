/*
 * Keeps a calendar of gifts in preferences, where one day at a time is open and must be claimed
 * before the next can open. prepareDailyGift seeds the first day, rollDailyGift moves on to the
 * next, and claimDailyGift pays the open one. The roll and the claim hand over through the waiting
 * flag: a claim sets it to 0, which the roll requires, and the roll sets it back to 1, which the
 * claim requires.
 */
#include "data/rewards/DailyGift.h"

#include <algorithm>

#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "data/item/BagSpace.h"
#include "data/rewards/RewardClock.h"
#include "data/rewards/RewardPayout.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {

int bagTabOf(TypeItem type) { return type == TypeItem::Crytal ? 2 : type == TypeItem::Skin ? 1 : 0; }

}  // namespace

bool DailyGiftState::anyAvailable() const { return std::find(status.begin(), status.end(), 1) != status.end(); }

void prepareDailyGift() {
    Preferences& prefs = Preferences::global();
    // Only a 0 is changed, so running this again cannot reopen a first day that was already
    // claimed.
    if (prefs.getInt(PrefsKeys::DataDayGiftClame(0)) == 0) prefs.setInt(PrefsKeys::DataDayGiftClame(0), 1);
    // Tests for the key and not its value, because a stored 0 means claimed and must stay.
    if (!prefs.hasKey(PrefsKeys::DataDayGiftClameall)) prefs.setInt(PrefsKeys::DataDayGiftClameall, 1);
}

bool rollDailyGift(int totalDays, int resetHours) {
    Preferences& prefs = Preferences::global();
    const int64_t age = stampAge(PrefsKeys::DataDateTimeGift1);
    const int day = prefs.getInt(PrefsKeys::DataDateGift, PrefsKeys::kDefaultDataDateGift);
    const bool claimed = prefs.getInt(PrefsKeys::DataDayGiftClameall, PrefsKeys::kInitialDataDayGiftClameall) == 0;
    // The hours are compared as seconds, 23 hours being 82800, and widened to 64 bits before
    // multiplying. On the last day the calendar stays where it is.
    if (!claimed || age < int64_t(resetHours) * 3600 || day >= totalDays) return false;
    prefs.setInt(PrefsKeys::DataDayGiftClameall, 1);
    prefs.setInt(PrefsKeys::DataDateGift, day + 1);
    MyUtils::SetTimeNow(PrefsKeys::DataDateTimeGift1);
    // The old 1-based day is also the 0-based index of the new one: after day 3, index 3 is day 4.
    prefs.setInt(PrefsKeys::DataDayGiftClame(day), 1);
    return true;
}

DailyGiftState readDailyGift(int totalDays) {
    const Preferences& prefs = Preferences::global();
    DailyGiftState s;
    s.day = prefs.getInt(PrefsKeys::DataDateGift, PrefsKeys::kDefaultDataDateGift);
    s.waiting = prefs.getInt(PrefsKeys::DataDayGiftClameall, PrefsKeys::kInitialDataDayGiftClameall) == 1;
    for (int d = 0; d < totalDays; ++d) {
        int v = prefs.getInt(PrefsKeys::DataDayGiftClame(d));
        s.status.push_back(v == 1 || v == 2 ? v : 0);
    }
    return s;
}

ItemClameInfo giftSlot(const DataDailyGiftInfo& r, const DataItem& catalogue) {
    ItemClameInfo slot;
    slot.bg = catalogue.FindBoundItem(r.dailyGift, r.itemDetail);
    slot.value = r.reward;
    slot.icon = r.icon;
    // Coins and gems replace the table's icon outright; boosters and items keep it when the
    // catalogue does not know them.
    switch (r.dailyGift) {
        case TypeDailyGift::coin: slot.icon = "coin"; break;
        case TypeDailyGift::gem: slot.icon = "gem"; break;
        case TypeDailyGift::bosster:
            if (const DataSkillInfo* b = catalogue.FindBoster(r.idItem)) slot.icon = b->icon;
            slot.isSetNaveTive = true;
            break;
        case TypeDailyGift::item:
        case TypeDailyGift::itemAll:
            if (const ItemInfo* item = catalogue.FindItem(r.idItem, r.typeItem, r.itemDetail)) slot.icon = item->icon;
            break;
    }
    return slot;
}

GiftClaim claimDailyGift(const DataDailyGift& table, const DataItem& catalogue) {
    GiftClaim claim;
    const DailyGiftState state = readDailyGift();
    // A stored day of 0 gives -1 here and is turned away by the range check below, as is a day
    // past the calendar.
    const int index = state.day - 1;
    if (!state.waiting || index < 0 || index >= static_cast<int>(state.status.size()) || state.status[index] != 1)
        return claim;
    Payout pay;
    DataItem2 bag;
    const bool haveBag = loadBag(bag);
    if (index < static_cast<int>(table.days.size()))
        for (const DataDailyGiftInfo& r : table.days[index].list) {
            const int amount = std::max(r.reward, 0);
            switch (r.dailyGift) {
                case TypeDailyGift::coin: pay.coins += amount; break;
                case TypeDailyGift::gem: pay.gems += amount; break;
                // An amount of 0 or less still gives one booster, and likewise one item below,
                // whereas coins and gems then add nothing.
                case TypeDailyGift::bosster: pay.boosters.push_back({r.idItem, std::max(amount, 1)}); break;
                case TypeDailyGift::item:
                case TypeDailyGift::itemAll: {
                    // The continue belongs to the for loop, so an item missing from the catalogue
                    // also skips the slot pushed after the switch.
                    if (!catalogue.FindItem(r.idItem, r.typeItem, r.itemDetail)) continue;  // gives nothing
                    pay.items.push_back({r.idItem, r.typeItem, r.itemDetail, std::max(amount, 1)});
                    // Only a notice for the caller; the item stays in the payout.
                    if (haveBag && freeBagSlots(bag, bagTabOf(r.typeItem)) <= 0) claim.bagFull = true;
                    break;
                }
            }
            claim.shown.push_back(giftSlot(r, catalogue));
        }
    // The marks travel with the payout, since a stop between two separate saves could pay the gift
    // twice or lose it.
    claim.paid = commitPayout(pay, [index](Preferences& p) {
        p.setInt(PrefsKeys::DataDayGiftClameall, 0);
        p.setInt(PrefsKeys::DataDayGiftClame(index), 2);
    });
    if (!claim.paid) claim.shown.clear();
    return claim;
}

}  // namespace fb
