// The equipment catalogue: item families, each at three rarities, the boosters, the
// effect texts and the reward frames. Read-only content ("tables/DataItem").
#pragma once
#include <string>
#include <vector>

#include "data/item/ItemTypes.h"
#include "platform/base/Random.h"
#include "platform/store/Record.h"

namespace fb {

// One family at one rarity. Every rarity of a family shares the family's id.
struct ItemInfo {
    int id = 0;
    int idEffect = 0;  // into DataItem::listEffect; a legendary weapon grants effect 1..5
    TypeItem typeItem = TypeItem::WeaponSwood;
    std::string nameShot;  // short name
    std::string nameItem;  // display name
    SkinPlayer skin = SkinPlayer::skin1;
    std::string icon;  // sprite name
    TypeItemDetail typeItemDetail = TypeItemDetail::None;
    int coin = 0;  // price, and the base of the sell price
    int gem = 0;   // price in gems
    int levelUnlock = 1;
    int map = 0;  // the map from which the family drops
    float minDamage = 0;
    float minHp = 0;
    float minCritHit = 0;
    float minCritRate = 0;
};
FB_RECORD(ItemInfo, id, idEffect, typeItem, nameShot, nameItem, skin, icon, typeItemDetail, coin, gem, levelUnlock,
          map, minDamage, minHp, minCritHit, minCritRate)

// One family: its id, kind, name ("King Sword") and one entry per rarity.
struct DataItemInfo {
    int id = 0;
    TypeItem typeItem = TypeItem::WeaponSwood;
    std::string mName;
    std::vector<ItemInfo> list;  // Normal, Rare, Legendary
    int map = 0;
};
FB_RECORD(DataItemInfo, id, typeItem, mName, list, map)

// One booster (ids 0..5, sold in the shop).
struct DataSkillInfo {
    int id = 0;
    std::string nameItem;
    std::string icon;  // sprite name
    std::string des;
    int coin = 0;
};
FB_RECORD(DataSkillInfo, id, nameItem, icon, des, coin)

// The text of an item effect.
struct EffectInfo {
    int id = 0;
    std::string des;
};
FB_RECORD(EffectInfo, id, des)

// Indexes into DataItem::iconBoundItem.
enum BoundFrame : int { kFrameDefault = 0, kFrameGem = 1, kFrameBooster = 2, kFrameNormal = 3, kFrameRare = 4,
                        kFrameLegendary = 5 };

struct DataItem {
    std::vector<DataItemInfo> list;
    std::vector<DataSkillInfo> listSkillItem;
    std::vector<EffectInfo> listEffect;
    // Reward frames (sprite names): coin and default, gem, booster, normal, rare, legendary.
    std::vector<std::string> iconBoundItem;

    // The first family with that id (any kind) at that rarity; null when absent.
    const ItemInfo* FindItem(int id, TypeItemDetail typeItemDetail) const;
    // The first family with that id and kind at that rarity; null when absent.
    const ItemInfo* FindItem(int id, TypeItem typeItem, TypeItemDetail typeItemDetail) const;
    // The family with that id and kind; null when absent.
    const DataItemInfo* FindListItem(int id, TypeItem typeItem) const;
    // One entry per family of that kind, each at its own drawn rarity: a = 1..100;
    // Normal if a <= n, Legendary if a > n + r, else Rare. A family lacking the drawn
    // rarity is left out.
    std::vector<const ItemInfo*> FindItem(TypeItem typeItem, int n, int r, Random& rng = Random::global()) const;
    // The first family of kind `typeItem` whose name contains `name`, at rarity
    // typeDetail + 1; otherwise the first entry of the first family. Null only for
    // an empty catalogue.
    const ItemInfo* FindItemByName(int typeItem, const std::string& name, int typeDetail) const;
    // The effect text, or "None".
    std::string FindEffect(int id) const;
    // The booster with that id; null when absent.
    const DataSkillInfo* FindBoster(int id) const;
    // The index of the reward frame for a reward (see BoundFrame).
    static int FindBoundFrame(TypeDailyGift typeDailyGift, TypeItemDetail typeItemDetail);
    // Its sprite name; "" when the catalogue has no such frame.
    std::string FindBoundItem(TypeDailyGift typeDailyGift, TypeItemDetail typeItemDetail) const;
};
FB_RECORD(DataItem, list, listSkillItem, listEffect, iconBoundItem)

// The entry of `family` at a rarity; null when the family lacks it.
const ItemInfo* itemAtRarity(const DataItemInfo& family, TypeItemDetail rarity);

}  // namespace fb
