/*
 * Builds the rows the equipment grid lists for one tab, in two stages. LoadData reads the bag and
 * filters it into kept_; DoRefreshDataSource then joins the kept entries with the catalogue to
 * fill rows_ and listed_, which the getters read. The first stage leaves the rows as they were, so
 * a getter shows the change only after the second.
 */
#include "menu/equip/DataItemBag.h"

#include "data/hero/Armory.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroSlots.h"
#include "platform/scene/Component.h"

namespace fb {

void DataItemBag::LoadData() {
    DataItem2 bag;
    loadBag(bag);
    kept_ = shownBagEntries(bag, typeTab);
}

// Loads and rebuilds even when nothing was removed; without a DataControl nothing is removed and
// the list ends up empty.
bool DataItemBag::RemoveItem(const std::vector<int>& bagIds) {
    DataControl* data = DataControl::Ins();
    bool removed = data && removeBagEntries(bagIds, data->dataHero);
    LoadData();
    DoRefreshDataSource();
    return removed;
}

void DataItemBag::DoRefreshDataSource() {
    rows_.clear();
    listed_.clear();
    DataControl* data = DataControl::Ins();
    if (!data) return;
    for (const DataItemInfo2& e : kept_) {
        const ItemInfo* item = data->dataItem.FindItem(e.id2, e.typeItem, e.typeItemDetail);
        if (!item) continue;
        const DataItemInfo* family = data->dataItem.FindListItem(e.id2, e.typeItem);
        ItemData row;
        row.id = e.id;
        row.id2 = e.id2;
        row.typeItem = e.typeItem;
        row.nameItem = family ? family->mName : std::string();
        row.level = e.level;
        row.itemInfo = item;
        // Both vectors grow together and a skipped entry enters neither, so one index serves both:
        // with kept entries A, B, C and B unknown, C is row 1 in each.
        rows_.push_back(row);
        listed_.push_back(e);
    }
}

const ItemData* DataItemBag::GetItemDataByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(rows_.size()) ? &rows_[index] : nullptr;
}

const DataItemInfo2* DataItemBag::GetEntryByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(listed_.size()) ? &listed_[index] : nullptr;
}

const ItemData* DataItemBag::GetItemDataById(TypeItemDetail typeItemDetail) const {
    for (size_t i = 0; i < listed_.size(); ++i)
        if (listed_[i].typeItemDetail == typeItemDetail) return &rows_[i];
    return nullptr;
}

void DataItemBag::RequestRefreshDataList(Component& host, std::function<void()> done) {
    host.invoke(kRequestSeconds, [this, done = std::move(done)] {
        LoadData();
        DoRefreshDataSource();
        if (done) done();
    });
}

void DataItemBag::RequestLoadMoreDataList(Component& host, int, std::function<void()> done) {
    RequestRefreshDataList(host, std::move(done));
}

}  // namespace fb
