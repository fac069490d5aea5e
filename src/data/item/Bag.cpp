/*
 * Holds the player's bag as a list of entries, with searches by id and by kind, adding and
 * removing, and loading and saving as one file. An entry has two ids: id names the entry within
 * the bag, and id2 names the catalogue item it is a copy of. Changes stay in memory until saveBag
 * is called, so callers load, modify and then save.
 */
#include "data/item/Bag.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/save/MyUtils.h"
#include "core/save/SaveFiles.h"

namespace fb {

// The pointer goes into the vector, so adding or removing an entry can leave it dangling.
DataItemInfo2* DataItem2::FindItem(int id) {
    for (DataItemInfo2& e : listData)
        if (e.id == id) return &e;
    return nullptr;
}

void repairRecord(DataItem2& bag, RecordRepairs& repairs) {
    // Levels start at 1, so a lower one from a file is raised to 1, and the repair is noted under
    // the entry's index.
    for (size_t i = 0; i < bag.listData.size(); ++i)
        repairs.clamp(bag.listData[i].level, 1, std::numeric_limits<int>::max(),
                      "listData[" + std::to_string(i) + "].level");
}

// Reuses the other overload, which changes nothing itself, and returns the result as const.
const DataItemInfo2* DataItem2::FindItem(int id) const { return const_cast<DataItem2*>(this)->FindItem(id); }

// Any tab other than 0 and 1 gets the amulets. The lists are copies, so editing them does not
// change the bag.
std::vector<DataItemInfo2> DataItem2::FindItemByTab(int tab) const {
    if (tab == 0) return FindWeapon();
    if (tab == 1) return FindArmor();
    return FindAmulet();
}

std::vector<DataItemInfo2> DataItem2::FindWeapon() const {
    std::vector<DataItemInfo2> out;
    std::copy_if(listData.begin(), listData.end(), std::back_inserter(out),
                 [](const DataItemInfo2& e) { return isWeapon(e.typeItem); });
    return out;
}

std::vector<DataItemInfo2> DataItem2::FindArmor() const {
    std::vector<DataItemInfo2> out;
    std::copy_if(listData.begin(), listData.end(), std::back_inserter(out),
                 [](const DataItemInfo2& e) { return e.typeItem == TypeItem::Skin; });
    return out;
}

std::vector<DataItemInfo2> DataItem2::FindAmulet() const {
    std::vector<DataItemInfo2> out;
    std::copy_if(listData.begin(), listData.end(), std::back_inserter(out),
                 [](const DataItemInfo2& e) { return e.typeItem == TypeItem::Crytal; });
    return out;
}

int DataItem2::CountWeapon() const { return static_cast<int>(FindWeapon().size()); }
int DataItem2::CountArmor() const { return static_cast<int>(FindArmor().size()); }
int DataItem2::CountNec() const { return static_cast<int>(FindAmulet().size()); }

// Relies on entries staying in ascending id order, as only the last is looked at: ids 1, 4 and 7
// give 8.
int DataItem2::GetNextId() const { return listData.empty() ? 1 : listData.back().id + 1; }

DataItemInfo2& DataItem2::Add(int id2, TypeItem typeItem, TypeItemDetail typeItemDetail) {
    listData.emplace_back(GetNextId(), id2, typeItem, typeItemDetail, 1);
    // This reference, too, holds only until the list next changes.
    return listData.back();
}

bool DataItem2::Remove(int id) {
    auto it = std::find_if(listData.begin(), listData.end(), [id](const DataItemInfo2& e) { return e.id == id; });
    if (it == listData.end()) return false;
    // Erasing keeps the order of the others, which GetNextId needs; swapping with the last entry
    // would break it.
    listData.erase(it);
    return true;
}

std::vector<ItemData> bagRows(const DataItem2& bag, const DataItem& catalogue, TypeItem typeItem) {
    std::vector<ItemData> rows;
    for (const DataItemInfo2& e : bag.listData) {
        if (e.typeItem != typeItem) continue;
        ItemData row;
        row.id = e.id;
        row.id2 = e.id2;
        row.typeItem = e.typeItem;
        row.level = e.level;
        // Looked up by id2 together with kind and rarity, since id means nothing to the catalogue.
        row.itemInfo = catalogue.FindItem(e.id2, e.typeItem, e.typeItemDetail);
        // The name belongs to the item's family, whatever its rarity; without a family the row
        // keeps its default name.
        if (const DataItemInfo* family = catalogue.FindListItem(e.id2, e.typeItem)) row.nameItem = family->mName;
        rows.push_back(row);
    }
    return rows;
}

// File name and password have to match those in saveBag, so change the two together.
bool loadBag(DataItem2& bag) { return MyUtils::LoadGameData(SaveFiles::DataItem, bag, kSentinelPassword); }

bool saveBag(const DataItem2& bag) { return MyUtils::SaveData(SaveFiles::DataItem, bag, false, kSentinelPassword); }

}  // namespace fb
