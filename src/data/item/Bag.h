// The bag, save file "DataItem.json": every owned item in the order obtained.
#pragma once
#include <string>
#include <vector>

#include "core/save/Repair.h"
#include "data/item/ItemCatalogue.h"
#include "platform/store/Record.h"

namespace fb {

// One owned item.
struct DataItemInfo2 {
    int id = 0;   // bag id (see DataItem2::GetNextId)
    int id2 = 0;  // catalogue (family) id
    TypeItem typeItem = TypeItem::WeaponSwood;
    TypeItemDetail typeItemDetail = TypeItemDetail::None;
    int level = 1;  // upgrade level; 1 when obtained

    DataItemInfo2() = default;
    DataItemInfo2(int id, int id2, TypeItem typeItem, TypeItemDetail typeItemDetail, int level)
        : id(id), id2(id2), typeItem(typeItem), typeItemDetail(typeItemDetail), level(level) {}
};
FB_RECORD(DataItemInfo2, id, id2, typeItem, typeItemDetail, level)

struct DataItem2 {
    std::vector<DataItemInfo2> listData;

    // The entry with that bag id; null when absent.
    DataItemInfo2* FindItem(int id);
    const DataItemInfo2* FindItem(int id) const;
    // Tab 0 weapons, tab 1 armour, any other tab crystals.
    std::vector<DataItemInfo2> FindItemByTab(int tab) const;
    std::vector<DataItemInfo2> FindWeapon() const;
    std::vector<DataItemInfo2> FindArmor() const;
    std::vector<DataItemInfo2> FindAmulet() const;
    int CountWeapon() const;
    int CountArmor() const;
    int CountNec() const;
    // The last entry's id + 1, or 1 for an empty bag. Ids follow the last entry,
    // not the largest, so removing the last entry frees its id again: whoever
    // removes entries must clear the hero slots that point at them
    // (HeroSlots.h: removeBagEntry).
    int GetNextId() const;
    // Appends a new entry (next id, level 1) and returns it.
    DataItemInfo2& Add(int id2, TypeItem typeItem, TypeItemDetail typeItemDetail);
    // Removes the entry with that bag id; false when absent.
    bool Remove(int id);
};
FB_RECORD(DataItem2, listData)

// The bag's save file, read and written only through these two (seeded from the shipped
// default when missing). False when the file cannot be read or written.
bool loadBag(DataItem2& bag);
bool saveBag(const DataItem2& bag);

// An entry's level below 1 becomes 1. Entries the catalogue does not know are kept
// as they are: they give nothing, and a later catalogue may know them.
void repairRecord(DataItem2& bag, RecordRepairs& repairs);

// A bag list row: an entry with its catalogue item.
struct ItemData {
    int id = 0;
    int id2 = 0;
    TypeItem typeItem = TypeItem::WeaponSwood;
    std::string nameItem;  // the family name
    int level = 1;
    const ItemInfo* itemInfo = nullptr;  // null when the catalogue lacks it
};

// An equipped item: bag id and catalogue id.
struct EquipInfo {
    int id = 0;
    int id2 = 0;
};

// One reward shown in a reward slot.
struct RewardInfo {
    std::string icon;  // sprite name
    int id = 0;
    TypeDailyGift typeReward = TypeDailyGift::coin;
    int reward = 0;
};

// The bag entries of kind `typeItem` as list rows (DataItemBag's refresh).
std::vector<ItemData> bagRows(const DataItem2& bag, const DataItem& catalogue, TypeItem typeItem);

}  // namespace fb
