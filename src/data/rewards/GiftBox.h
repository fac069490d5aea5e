// The gift box calendar: fifteen days whose rewards the screen sets (coins, gems or an
// item drawn at the claim), over the same stored day state as the daily gift
// (DailyGift.h): the same roll opens its days and a claim in either calendar takes the
// day. A claim pays at once, with the day marked claimed, as one save step.
#pragma once
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "data/rewards/RewardSlots.h"
#include "platform/base/Random.h"

namespace fb {

// One day of the gift box.
struct GiftBoxDay {
    TypeDailyGift typeDailyGift = TypeDailyGift::coin;  // coin, gem or item
    int value = 0;                                      // coins or gems
    TypeItem typeItem = TypeItem::WeaponSwood;          // item days: the kind drawn
    int ratioNormal = 70, ratioRare = 25;               // item days: per-cent chances (the rest legendary)
};

// An item of kind `type`: every family draws its rarity (1..100: Normal up to
// ratioNormal, Rare up to ratioNormal + ratioRare, else Legendary), then one of the draws
// is taken at random. Null when the catalogue has no family of that kind.
const ItemInfo* drawGiftBoxItem(const DataItem& catalogue, TypeItem type, int ratioNormal, int ratioRare,
                                Random& rng = Random::global());

struct GiftBoxClaim {
    bool paid = false;
    ItemClameInfo shown;   // what the reveal shows
    bool bagFull = false;  // the item went to a full bag tab (it is kept, hidden)
};

// Claims the current day when it waits: its coins, gems or a drawn item, paid with the
// day marked claimed. A second claim pays nothing.
GiftBoxClaim claimGiftBox(const std::vector<GiftBoxDay>& days, const DataItem& catalogue, Random& rng = Random::global());

}  // namespace fb
