/*
 * Pays the open calendar day from a list of gift box days, either a fixed sum or an item drawn at
 * random. It reads and marks the same preference keys as claimDailyGift, so a claim through either
 * one closes the day for both. The day's state is checked first, then the payout is built, and the
 * payment and the marks are committed together.
 */
#include "data/rewards/GiftBox.h"

#include <algorithm>

#include "core/save/PrefsKeys.h"
#include "data/item/Bag.h"
#include "data/item/BagSpace.h"
#include "data/rewards/DailyGift.h"
#include "data/rewards/RewardPayout.h"
#include "platform/store/Preferences.h"

namespace fb {

const ItemInfo* drawGiftBoxItem(const DataItem& catalogue, TypeItem type, int ratioNormal, int ratioRare, Random& rng) {
    const std::vector<const ItemInfo*> draws = catalogue.FindItem(type, ratioNormal, ratioRare, rng);
    if (draws.empty()) return nullptr;
    return draws[static_cast<size_t>(rng.range(0, static_cast<int>(draws.size())))];
}

GiftBoxClaim claimGiftBox(const std::vector<GiftBoxDay>& days, const DataItem& catalogue, Random& rng) {
    GiftBoxClaim claim;
    // Sizing the state by the list lets the one range check below cover both status and days.
    const DailyGiftState state = readDailyGift(static_cast<int>(days.size()));
    const int index = state.day - 1;
    if (!state.waiting || index < 0 || index >= static_cast<int>(days.size()) || state.status[index] != 1) return claim;
    const GiftBoxDay& day = days[index];
    Payout pay;
    switch (day.typeDailyGift) {
        case TypeDailyGift::gem:
            pay.gems = std::max(day.value, 0);
            claim.shown = {catalogue.FindBoundItem(TypeDailyGift::gem, TypeItemDetail::None), "gem", day.value};
            break;
        case TypeDailyGift::item: {
            const ItemInfo* item = drawGiftBoxItem(catalogue, day.typeItem, day.ratioNormal, day.ratioRare, rng);
            // Leaves before anything is committed, so a draw that finds no item keeps the day
            // waiting.
            if (!item) return claim;
            pay.items.push_back({item->id, item->typeItem, item->typeItemDetail, 1});
            claim.shown = {catalogue.FindBoundItem(TypeDailyGift::item, item->typeItemDetail), item->icon, 1};
            DataItem2 bag;
            const int tab = item->typeItem == TypeItem::Crytal ? 2 : item->typeItem == TypeItem::Skin ? 1 : 0;
            // A bag that cannot be loaded is reported as not full.
            claim.bagFull = loadBag(bag) && freeBagSlots(bag, tab) <= 0;
            break;
        }
        // Every type without a case of its own, boosters and itemAll included, is paid as coins.
        default:
            pay.coins = std::max(day.value, 0);
            claim.shown = {catalogue.FindBoundItem(TypeDailyGift::coin, TypeItemDetail::None), "coin", day.value};
            break;
    }
    claim.paid = commitPayout(pay, [index](Preferences& p) {
        p.setInt(PrefsKeys::DataDayGiftClameall, 0);
        p.setInt(PrefsKeys::DataDayGiftClame(index), 2);
    });
    return claim;
}

}  // namespace fb
