// The item catalogue (families, boosters, effects, frames), the upgrade tables and
// the drop table.
//
// Family ids: weapons 100 * w + f + 1 (w the weapon kind in hero order, f the family
// 0..7, so the Heroic Sword is 1), armour 1001 + f, crystals 2001 + f. Every rarity
// of a family shares its id. Family f drops from map f on (Heroic from map 0,
// Chaos Earth from map 7).
#pragma once
#include "data/item/ItemCatalogue.h"
#include "data/item/ItemDrop.h"
#include "data/item/ItemUpgrade.h"

namespace fb::contentgen {

DataItem makeCatalogue();
// Maximum item level: 10 Normal, 15 Rare, 20 Legendary; +8 / +10 / +12 per cent
// of the base stat per level; the price of the upgrade from level L is
// 200 * 1.25^(L-1) * (1, 2, 4) coins, rounded to 10.
ItemInfoUpgrade makeUpgradeTables();
// One entry per campaign level: coins per star tier, first-clear gems, the coin cap,
// the item chances and the family thresholds of the families open on its map.
DataItemDrop makeDropTable();

}  // namespace fb::contentgen
