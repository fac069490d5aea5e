// The upgrade ratio table ("tables/ItemInfoUpgrade") and the stats it gives.
#include "FuzzLoaders.h"
#include "data/hero/Progression.h"

// Every table that loads is tried with 4 rarities, 3 kinds and 5 levels, 60 combinations,
// including the None and End rarities and level -1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    auto table = fuzz::fuzzTable<ItemInfoUpgrade>(data, size, "tables/ItemInfoUpgrade");
    if (!table) return 0;
    for (TypeItemDetail rarity : {TypeItemDetail::None, TypeItemDetail::Normal, TypeItemDetail::Legendary, TypeItemDetail::End})
        for (TypeItem kind : {TypeItem::WeaponSwood, TypeItem::Skin, TypeItem::Crytal})
            for (int level : {-1, 0, 1, 5, 1000000}) {
                // A fresh item each time keeps one combination from affecting the next.
                ItemInfo item;
                item.typeItem = kind;
                item.typeItemDetail = rarity;
                // All four stats share a large base, so each getter below works on a big number
                // even at level 1000000.
                item.minDamage = item.minHp = item.minCritHit = item.minCritRate = 1e6f;
                GetDamageUpgrade(*table, kind, item, level);
                GetHpUpgrade(*table, kind, item, level);
                GetHitUpgrade(*table, kind, item, level);
                GetRateUpgrade(*table, kind, item, level);
            }
    return 0;
}
