// The save file of the bag ("DataItem.json") through the real store, and the bag's
// lookups and changes on what was loaded.
#include "FuzzLoaders.h"
#include "data/item/Bag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    return fuzz::fuzzSaveFile<DataItem2>(data, size, "DataItem.json", [](DataItem2& bag) {
        for (int tab = 0; tab < 4; ++tab) bag.FindItemByTab(tab);
        bag.CountWeapon();
        bag.CountArmor();
        bag.CountNec();
        const int id = bag.Add(7, TypeItem::Skin, TypeItemDetail::Rare).id;
        if (!bag.FindItem(id) || !bag.Remove(id)) std::abort();
    });
}
