// The experience curve and the derived item values: sell price and upgraded stats.
#pragma once
#include <cstdint>
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "data/item/ItemUpgrade.h"
#include "platform/store/Record.h"

namespace fb {

// The experience curve ("tables/NextExp"): element L - 1 is what a hero of level L
// needs to reach L + 1.
struct NextExpTable {
    std::vector<float> listNextExp;
};
FB_RECORD(NextExpTable, listNextExp)

// listNextExp[min(level, length - 1) - 1]: levels at or past the curve's length use
// its second-to-last element. 0 for a level below 1 or a curve too short to answer.
float GetNextExp(const std::vector<float>& curve, int level);

// The authoring step that continues the curve's last growth factor: every element
// from index 39 to length - 2 becomes e(i-1) * (e(i-1) / e(i-2)). Curves of 40 or
// fewer elements are unchanged.
void UpdateDataExp(std::vector<float>& curve);

// Sell price of catalogue item `id` at a rarity and level: coin * 0.5 * level / 10,
// * 1.2 for Rare, * 1.5 for Legendary, 0 for any other rarity; 10 when the item is
// not in the catalogue.
int64_t GetSellItem(const DataItem& catalogue, int id, TypeItemDetail rarity, int level);

// An item's stat at an upgrade level: truncate((r * b) / 100 + b) with b the base
// truncated and r the rarity's ratio at `level` (limited to the list). 0 for an item
// kind the stat does not apply to (damage: weapons; hp: Skin; hit and rate: Crytal)
// and the base alone when the table lacks the rarity or the list is empty.
int GetDamageUpgrade(const ItemInfoUpgrade& table, TypeItem typeItem, const ItemInfo& item, int level);
int GetHpUpgrade(const ItemInfoUpgrade& table, TypeItem typeItem, const ItemInfo& item, int level);
int GetHitUpgrade(const ItemInfoUpgrade& table, TypeItem typeItem, const ItemInfo& item, int level);
int GetRateUpgrade(const ItemInfoUpgrade& table, TypeItem typeItem, const ItemInfo& item, int level);

}  // namespace fb
