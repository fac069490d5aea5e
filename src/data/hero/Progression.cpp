/*
 * Answers how much experience a level needs and works out item values from the catalogue and
 * upgrade tables. The four stat getters each check the item kind, then hand their own table
 * section, ratio list and base stat to one shared formula. Nothing is stored between calls;
 * UpdateDataExp alone changes its argument.
 */
#include "data/hero/Progression.h"

#include <algorithm>
#include <cmath>

namespace fb {

float GetNextExp(const std::vector<float>& curve, int level) {
    const int len = static_cast<int>(curve.size());
    // For a curve of 40 elements, level 39 and level 50 both give index 38. A curve of one element
    // gives -1, which the next line turns into 0.
    const int index = std::min(level, len - 1) - 1;
    if (level < 1 || index < 0) return 0;
    return curve[index];
}

void UpdateDataExp(std::vector<float>& curve) {
    for (int i = 39; i <= static_cast<int>(curve.size()) - 2; ++i) {
        // A zero two places back would be a division by zero, so the element keeps its value.
        // Otherwise the loop builds on its own results: 100 and 110 give 121, then 133.1.
        if (curve[i - 2] == 0) continue;
        curve[i] = curve[i - 1] * (curve[i - 1] / curve[i - 2]);
    }
}

int64_t GetSellItem(const DataItem& catalogue, int id, TypeItemDetail rarity, int level) {
    const ItemInfo* item = catalogue.FindItem(id, rarity);
    if (!item) return 10;
    // 1000 coins at level 3 give 1000 * 0.5 * 3 / 10 = 150; Rare makes it 180 and Legendary 225.
    // Fractions are dropped only after the rarity factor.
    const double base = item->coin * 0.5 * level / 10.0;
    switch (rarity) {
        case TypeItemDetail::Normal: return static_cast<int64_t>(base);
        case TypeItemDetail::Rare: return static_cast<int64_t>(base * 1.2);
        case TypeItemDetail::Legendary: return static_cast<int64_t>(base * 1.5);
        default: return 0;
    }
}

namespace {

using RatioList = std::vector<int> ItemUpgrade::*;

// trunc(v) held to the int range (NaN as 0): a stat from a bad table never overflows.
int truncToInt(float v) {
    if (std::isnan(v)) return 0;
    // Converting an out-of-range float to int is undefined, so the clamp comes first. 2147483520
    // is the largest float that still fits an int.
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0f, 2147483520.0f));
}

int upgraded(const std::vector<ItemUpgrades>& rows, RatioList ratios, TypeItemDetail rarity, float base, int level) {
    const int b = truncToInt(base);
    const ItemUpgrade* row = upgradeRow(rows, rarity);
    if (!row || (row->*ratios).empty()) return b;
    const std::vector<int>& list = row->*ratios;
    // Levels outside the list use its nearest end: level 12 in a list of 10 reads element 9.
    const int r = list[std::clamp(level, 0, static_cast<int>(list.size()) - 1)];
    // Multiplied in 64 bits because two ints can overflow 32. A base of 57.9 with ratio 30 becomes
    // 57 * 30 = 1710, then 17.1 + 57 = 74.1, so 74.
    const int64_t product = int64_t{r} * b;
    return truncToInt(static_cast<float>(product) / 100.0f + static_cast<float>(b));
}

}  // namespace

int GetDamageUpgrade(const ItemInfoUpgrade& table, TypeItem typeItem, const ItemInfo& item, int level) {
    if (!isWeapon(typeItem)) return 0;
    return upgraded(table.weaponUpgrade, &ItemUpgrade::ratioDamage, item.typeItemDetail, item.minDamage, level);
}

int GetHpUpgrade(const ItemInfoUpgrade& table, TypeItem typeItem, const ItemInfo& item, int level) {
    if (typeItem != TypeItem::Skin) return 0;
    return upgraded(table.armorUpgade, &ItemUpgrade::ratiohp, item.typeItemDetail, item.minHp, level);
}

int GetHitUpgrade(const ItemInfoUpgrade& table, TypeItem typeItem, const ItemInfo& item, int level) {
    if (typeItem != TypeItem::Crytal) return 0;
    return upgraded(table.amuletUpgrade, &ItemUpgrade::ratioHit, item.typeItemDetail, item.minCritHit, level);
}

int GetRateUpgrade(const ItemInfoUpgrade& table, TypeItem typeItem, const ItemInfo& item, int level) {
    if (typeItem != TypeItem::Crytal) return 0;
    return upgraded(table.amuletUpgrade, &ItemUpgrade::ratioRate, item.typeItemDetail, item.minCritRate, level);
}

}  // namespace fb
