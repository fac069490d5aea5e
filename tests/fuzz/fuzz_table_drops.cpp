// The drop table ("DataItemDrop") and the item draws of every level it lists, against
// the shipped catalogue.
#include "FuzzLoaders.h"
#include "data/item/ItemDrop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    static const DataItem catalogue = [] {
        auto c = loadTable<DataItem>(Resources(std::filesystem::path(FB_SOURCE_DIR) / "content"), "tables/DataItem");
        if (!c) std::abort();
        return *c;
    }();
    auto table = fuzz::fuzzTable<DataItemDrop>(data, size, kDropTableResource);
    if (!table) return 0;
    Random rng(size);
    const int levels = static_cast<int>(std::min<size_t>(table->listData.size(), 200));
    for (int i = -1; i <= levels; ++i) {
        table->Find(i / 10, i % 10);
        for (int draw = 0; draw < 3; ++draw) table->FindItemDrop(i / 10, i % 10, catalogue, rng);
    }
    return 0;
}
