/*
 * Reads each table independently into one GameTables value, so a failed table adds its error and
 * leaves its default contents while the rest still load.
 */
#include "data/hero/GameTables.h"

#include "data/item/LoadTable.h"

namespace fb {

namespace {
template <class T>
void loadInto(const Resources& resources, const char* path, T& out, std::vector<std::string>& errors) {
    std::string error;
    if (auto table = loadTable<T>(resources, path, &error)) out = std::move(*table);
    else errors.push_back(error);
}
}  // namespace

GameTables loadGameTables(const Resources& resources) {
    GameTables t;
    loadInto(resources, TablePaths::HeroesData, t.dataHero, t.errors);
    loadInto(resources, TablePaths::DataItem, t.dataItem, t.errors);
    loadInto(resources, TablePaths::ItemInfoUpgrade, t.dataItemUpgrade, t.errors);
    // The curve is stored as a record of its own; only its list is moved into the result.
    NextExpTable curve;
    loadInto(resources, TablePaths::NextExp, curve, t.errors);
    t.listNextExp = std::move(curve.listNextExp);
    loadInto(resources, TablePaths::DataItemDrop, t.dataItemDrop, t.errors);
    return t;
}

}  // namespace fb
