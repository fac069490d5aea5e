// The drop table (resource "DataItemDrop"): one entry per campaign level, at index
// stage * 10 + level, and the draw of a random item for a won level.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "platform/base/Random.h"
#include "platform/store/Record.h"

namespace fb {

inline constexpr const char* kDropTableResource = "DataItemDrop";

struct DataItemDropInfo {
    int gem = 0;                      // first-clear gems
    std::vector<int> coin;            // coins per star tier, each paid once
    int maxCoin = 0;                  // cap of coins dropped by enemies
    std::vector<int> drop;            // per-cent chance of each possible item drop
    std::array<int, 2> typeItem{};    // thresholds: weapon, armour (crystal gets the rest)
    std::array<int, 2> typeItemDetail{};  // thresholds: Normal, Rare (Legendary the rest)
    std::vector<int> listIdItem;      // cumulative thresholds of the families, Heroic first
};
FB_RECORD(DataItemDropInfo, gem, coin, maxCoin, drop, typeItem, typeItemDetail, listIdItem)

// The family names in drop order; index 0 is also the fallback.
inline constexpr std::array<const char*, 8> kDropFamilies = {"Heroic",   "King",           "Emperor",
                                                             "Blaze",    "Undead",         "Ragnarok",
                                                             "Internal Flame", "Chaos Earth"};

// The kind for draw a (1..100): weapon, armour (Skin) or crystal (Crytal). A weapon
// is returned as WeaponSwood; FindItemDrop then draws the weapon kind.
TypeItem dropKind(int a, const std::array<int, 2>& typeItem);
// The rarity for draw b (1..100).
TypeItemDetail dropRarity(int b, const std::array<int, 2>& typeItemDetail);
// The family name for draw c (1..100).
std::string dropFamilyName(int c, const std::vector<int>& listIdItem);

struct DataItemDrop {
    std::vector<DataItemDropInfo> listData;

    // The entry of a level; null when stage * 10 + level is negative or past the end.
    const DataItemDropInfo* Find(int stage, int level) const;
    // A drawn catalogue item for a won level; null when the level has no entry or
    // the catalogue is empty.
    const ItemInfo* FindItemDrop(int stage, int level1, const DataItem& dataItem,
                                 Random& rng = Random::global()) const;
};
FB_RECORD(DataItemDrop, listData)

}  // namespace fb
