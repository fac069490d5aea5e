// The equipment operations the menu's screens share: wearing and taking off items, the
// bag's sale, item and skill upgrades and bag slots bought with gems. Each checks all
// that can fail first, then pays through the wallet's spend-then-grant, and loads and
// saves the files it changes ("DataItem.json", the hero files, "DataCoin.json", prefs).
#pragma once
#include <cstdint>
#include <vector>

#include "data/hero/HeroInfo.h"
#include "data/item/Bag.h"
#include "data/item/ItemUpgrade.h"

namespace fb {

class DataControl;

// A price of 0 or less in the tables is charged as this (items and skills alike).
inline constexpr int64_t kFallbackUpgradeCost = 500;
// Bag slots: the gem price of one purchase and the slots it unlocks in one tab.
inline constexpr int64_t kBagSlotGemPrice = 29;
inline constexpr int kBagSlotsPerPurchase = 5;

// ---- Families and wearing

// The bag tab and equipment slot of an item kind: 0 weapons, 1 armour, 2 crystals.
int itemFamily(TypeItem t);
// The hero may wear that kind: its own weapon kind, Skin and Crytal.
bool heroMayWear(HeroType hero, TypeItem t);
// The hero of the roster wearing bag id `bagId` (its saved file); None when nobody does.
HeroType heroWearing(int bagId, const HeroesData& roster);
// Equips bag entry `bagId` on `hero` (its family's slot) and saves the hero file. False
// when the entry is missing, the hero may not wear it or a file fails.
bool wearItem(HeroInfo& hero, int bagId);
// Empties the hero's slot of that family and saves; false when a file fails.
bool takeOffItem(HeroInfo& hero, int family);

// ---- The bag: what the grid shows

// The entries of a tab the grid shows: the first usable-slots ones, in bag order. Entries
// beyond the room stay stored, hidden until slots are bought or others sold.
std::vector<DataItemInfo2> shownBagEntries(const DataItem2& bag, int tab);

// ---- Selling

struct SaleResult {
    std::vector<int> sold;  // bag ids removed
    int64_t coins = 0;      // paid for exactly those
    bool ok = false;        // false: nothing removed, nothing paid
};
// What selling bag ids `ids` pays: the sell price of each entry that exists and no hero
// of the roster wears.
int64_t salePrice(const std::vector<int>& ids, const DataControl& data);
// Removes those entries (the worn and the missing are skipped), saves the bag, then pays
// their price, once. Nothing is removed or paid when the bag cannot be saved.
SaleResult sellItems(const std::vector<int>& ids, const DataControl& data);

// ---- Item upgrades

// The highest level of an item: the length of its family's level table at its rarity
// (damage for weapons, hp for armour, crit damage for crystals); 0 without a table.
int maxItemLevel(const ItemInfoUpgrade& table, TypeItem t, TypeItemDetail rarity);
// The price of upgrading from `level`: the family's coin table at that index; a missing or
// non-positive price is kFallbackUpgradeCost.
int64_t itemUpgradeCost(const ItemInfoUpgrade& table, TypeItem t, TypeItemDetail rarity, int level);
// The tutorial's one free upgrade is still to be had (its step is on and it was not used).
bool freeUpgradeAvailable();

enum class UpgradeOutcome { Done, Missing, AtMax, Short, Failed };
// Upgrades bag entry `bagId` by one level: checks it exists and is below its highest
// level, then pays the price (or uses the tutorial's free upgrade, once) and saves.
UpgradeOutcome upgradeItem(int bagId, const ItemInfoUpgrade& table);

// ---- Skill upgrades

// The price of the skill's next level (kFallbackUpgradeCost when non-positive); 0 at the
// last level or for an unknown skill.
int64_t skillUpgradeCost(const HeroInfo& hero, int skill);
// Raises the hero's stored level of skill `skill` by one, paid in coins; refused at the
// last level.
UpgradeOutcome upgradeSkill(const HeroInfo& hero, int skill);

// ---- Bag slots

// Some slots of the tab are still locked (so slots can be bought).
bool canBuyBagSlots(int tab);
// Unlocks kBagSlotsPerPurchase slots of `tab` for kBagSlotGemPrice gems, never beyond the
// grid. AtMax when no slot is locked, Short when the gems do not cover the price.
UpgradeOutcome buyBagSlots(int tab);

}  // namespace fb
