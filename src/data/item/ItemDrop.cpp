/*
 * Draws the item for a won level by comparing 1..100 draws with the thresholds in that level's
 * table entry. Kind, rarity and family name are drawn in turn, a weapon gets one more draw for its
 * kind, and the catalogue then looks the result up by name. The order of draws decides which item
 * a given random sequence yields.
 */
#include "data/item/ItemDrop.h"

namespace fb {

// With thresholds {50, 30}, draws 1..50 give a weapon, 51..80 armour and 81..100 a crystal.
TypeItem dropKind(int a, const std::array<int, 2>& typeItem) {
    if (a <= typeItem[0]) return TypeItem::WeaponSwood;
    return a > typeItem[0] + typeItem[1] ? TypeItem::Crytal : TypeItem::Skin;
}

TypeItemDetail dropRarity(int b, const std::array<int, 2>& typeItemDetail) {
    if (b <= typeItemDetail[0]) return TypeItemDetail::Normal;
    return b > typeItemDetail[0] + typeItemDetail[1] ? TypeItemDetail::Legendary : TypeItemDetail::Rare;
}

std::string dropFamilyName(int c, const std::vector<int>& listIdItem) {
    for (size_t i = 0; i < listIdItem.size(); ++i) {
        // Thresholds must rise: with {40, 70, 100}, a draw of 55 skips 40 and stops at index 1,
        // "King".
        if (c <= listIdItem[i]) return i < kDropFamilies.size() ? kDropFamilies[i] : kDropFamilies[0];
    }
    return kDropFamilies[0];
}

const DataItemDropInfo* DataItemDrop::Find(int stage, int level) const {
    // The level is not held below 10: stage 0, level 12 reads the entry of stage 1, level 2.
    const long index = static_cast<long>(stage) * 10 + level;
    if (index < 0 || index >= static_cast<long>(listData.size())) return nullptr;
    return &listData[index];
}

const ItemInfo* DataItemDrop::FindItemDrop(int stage, int level1, const DataItem& dataItem, Random& rng) const {
    const DataItemDropInfo* e = Find(stage, level1);
    if (!e) return nullptr;
    TypeItem kind = dropKind(rng.rangeInclusive(1, 100), e->typeItem);
    const TypeItemDetail rarity = dropRarity(rng.rangeInclusive(1, 100), e->typeItemDetail);
    const std::string name = dropFamilyName(rng.rangeInclusive(1, 100), e->listIdItem);
    if (isWeapon(kind)) kind = kWeaponTypes[rng.rangeInclusive(0, 4)];
    // FindItemByName adds the 1 back: Rare (2) is passed as 1.
    return dataItem.FindItemByName(static_cast<int>(kind), name, static_cast<int>(rarity) - 1);
}

}  // namespace fb
