// The item upgrade tables ("tables/ItemInfoUpgrade"): per rarity, the per-cent
// added to an item's base stat and the price of each upgrade level.
#pragma once
#include <cstdint>
#include <vector>

#include "data/item/ItemTypes.h"
#include "platform/store/Record.h"

namespace fb {

// Arrays indexed by upgrade level (element 0 is level 0 and unused by the screens;
// element L is level L).
struct ItemUpgrade {
    std::vector<int> ratioDamage;  // per cent added to minDamage (weapons)
    std::vector<int> ratiohp;      // per cent added to minHp (armour)
    std::vector<int> ratioHit;     // per cent added to minCritHit (crystals)
    std::vector<int> ratioRate;    // per cent added to minCritRate (crystals)
    std::vector<int64_t> coin;     // price of upgrading from level L to L + 1
};
FB_RECORD(ItemUpgrade, ratioDamage, ratiohp, ratioHit, ratioRate, coin)

struct ItemUpgrades {
    TypeItemDetail itemDetail = TypeItemDetail::None;
    ItemUpgrade itemUpgrades;
};
FB_RECORD(ItemUpgrades, itemDetail, itemUpgrades)

// Each array is indexed by rarity - 1.
struct ItemInfoUpgrade {
    std::vector<ItemUpgrades> weaponUpgrade;
    std::vector<ItemUpgrades> amuletUpgrade;
    std::vector<ItemUpgrades> armorUpgade;
};
FB_RECORD(ItemInfoUpgrade, weaponUpgrade, amuletUpgrade, armorUpgade)

// The table row of a rarity (index rarity - 1); null when the table lacks it.
inline const ItemUpgrade* upgradeRow(const std::vector<ItemUpgrades>& table, TypeItemDetail rarity) {
    const int i = static_cast<int>(rarity) - 1;
    if (i < 0 || i >= static_cast<int>(table.size())) return nullptr;
    return &table[i].itemUpgrades;
}

}  // namespace fb
