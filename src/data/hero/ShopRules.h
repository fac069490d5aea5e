// What the shop sells and how: heroes, items, boosters and coins for gems. Each checks
// everything that can fail first, then pays through the wallet's spend-then-grant, so a
// purchase gives one thing for one charge, or changes nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "data/hero/HeroInfo.h"
#include "data/item/ItemCatalogue.h"
#include "data/wallet/Wallet.h"

namespace fb {

enum class BuyOutcome {
    Done,
    Owned,    // the hero is already unlocked: nothing charged
    Locked,   // coins need a campaign mission not yet reached
    Short,    // the balance does not cover the price
    BagFull,  // the item's bag tab has no free slot
    Refused,  // not sold that way (a price of 0 in that currency, a fourth booster ...)
    Failed,   // a file could not be read or written: nothing charged
};

// ---- Heroes

// Unlocks the hero for its coin price (only once `missionsOpen`, the campaign missions
// open, reaches its levelToUnlock) or its gem price. The hero file is changed only after
// the spend went through; an unlocked hero is never charged again. Never makes it the
// hero taken into levels.
BuyOutcome unlockHero(HeroInfo& hero, Currency currency, int missionsOpen);
// The heroes whose files say unlocked, in roster order.
std::vector<HeroType> unlockedHeroes(HeroesData& roster);

// ---- Items

// The shop's item lists: 0 the hero's weapons (every rarity of every family of its
// weapon kind, in catalogue order), 1 every armour, 2 every crystal; other ids none.
std::vector<ItemInfo> shopItems(const DataItem& catalogue, int listId, HeroType hero);
// The price of an item in that currency (gems or coins).
int64_t itemPrice(const ItemInfo& item, Currency currency);
// A level-1 bag entry of the item for its price: refused when its bag tab is full.
BuyOutcome buyShopItem(const ItemInfo& item, Currency currency);

// ---- Boosters

// Boosters of that kind owned.
int boosterCount(int id);
// Adds `num` (negative to use) and stores the result, never below 0.
void SetCountBosster(int id, int num);
// Boosters ticked for the next level (at most kMaxTickedBoosters).
inline constexpr int kMaxTickedBoosters = 3;
int countTickedBoosters(const DataItem& catalogue);
bool isBoosterTicked(int id);
// Ticks or unticks one; a fourth tick is Refused.
BuyOutcome toggleBoosterTick(const DataItem& catalogue, int id);
// One booster for its price, paid in gems.
BuyOutcome buyBooster(const DataSkillInfo& booster);
// The free booster a rewarded video pays, once per kind; false when already taken.
bool freeVideoBoosterAvailable(int id);
bool takeFreeVideoBooster(int id);

// ---- Coins for gems

// `coins` coins for `gems` gems.
BuyOutcome buyCoinsForGems(int64_t gems, int64_t coins);

}  // namespace fb
