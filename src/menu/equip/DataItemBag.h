// The equipment grid's list source: the bag entries one tab shows, each with its catalogue
// item and family name. The grid reads its slots from here.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/item/Bag.h"
#include "data/item/ItemCatalogue.h"

namespace fb {

class Component;

class DataItemBag {
public:
    static constexpr float kRequestSeconds = 1.0f;  // game time before a request calls back

    int typeTab = 0;  // the tab listed: 0 weapons, 1 armour, 2 crystals

    // Loads "DataItem.json" and keeps the entries the tab shows (within its room).
    void LoadData();
    // Takes entries out through the bag's one removal path (which also clears the hero slots
    // that held them), then loads again. False when nothing was removed.
    bool RemoveItem(const std::vector<int>& bagIds);
    // Turns the kept entries into list rows (`ItemData`: the entry with its catalogue item and
    // family name); entries the catalogue does not know are left out.
    void DoRefreshDataSource();
    int count() const { return static_cast<int>(rows_.size()); }
    const ItemData* GetItemDataByIndex(int index) const;
    // The bag entry of a listed row; null past the end.
    const DataItemInfo2* GetEntryByIndex(int index) const;
    // The first row of that rarity; null when none.
    const ItemData* GetItemDataById(TypeItemDetail typeItemDetail) const;

    // Both load, refresh and call back kRequestSeconds of game time later, on `host`'s
    // clock (the call dies with the host, so the source must be the host's own member). The
    // whole bag is one page, so loading more is a refresh.
    void RequestRefreshDataList(Component& host, std::function<void()> done);
    void RequestLoadMoreDataList(Component& host, int count, std::function<void()> done);

private:
    std::vector<DataItemInfo2> kept_;    // the tab's shown entries, as loaded
    std::vector<DataItemInfo2> listed_;  // those the catalogue knows, row by row
    std::vector<ItemData> rows_;
};

}  // namespace fb
