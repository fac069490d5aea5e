// The item catalogue ("tables/DataItem") and its lookups.
#include "FuzzLoaders.h"
#include "data/item/ItemCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    auto catalogue = fuzz::fuzzTable<DataItem>(data, size, "tables/DataItem");
    if (!catalogue) return 0;
    // Seeding from the input size makes a failing input repeat the same draws when it is replayed.
    Random rng(size);
    // Keys come from the loaded table itself, so lookups meet whatever ids, kinds and names the
    // input put there.
    for (const DataItemInfo& family : catalogue->list) {
        catalogue->FindItem(family.id, TypeItemDetail::Rare);
        catalogue->FindItem(family.id, family.typeItem, TypeItemDetail::Legendary);
        catalogue->FindListItem(family.id, family.typeItem);
        catalogue->FindItemByName(static_cast<int>(family.typeItem), family.mName, 2);
    }
    // These run even when the list is empty.
    catalogue->FindItem(TypeItem::Skin, 40, 30, rng);
    catalogue->FindEffect(3);
    catalogue->FindBoster(1);
    return 0;
}
