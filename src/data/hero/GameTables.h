// The shipped tables that DataControl holds, and where they live in the resource
// store (content/).
#pragma once
#include <string>
#include <vector>

#include "data/hero/HeroInfo.h"
#include "data/hero/Progression.h"
#include "data/item/ItemCatalogue.h"
#include "data/item/ItemDrop.h"
#include "data/item/ItemUpgrade.h"
#include "platform/store/Resources.h"

namespace fb {

namespace TablePaths {
inline constexpr const char* HeroesData = "tables/HeroesData";            // HeroesData
inline constexpr const char* DataItem = "tables/DataItem";                // the catalogue (DataItem)
inline constexpr const char* ItemInfoUpgrade = "tables/ItemInfoUpgrade";  // ItemInfoUpgrade
inline constexpr const char* NextExp = "tables/NextExp";                  // NextExpTable
inline constexpr const char* DataItemDrop = kDropTableResource;           // DataItemDrop
}  // namespace TablePaths

struct GameTables {
    HeroesData dataHero;
    DataItem dataItem;
    ItemInfoUpgrade dataItemUpgrade;
    std::vector<float> listNextExp;
    DataItemDrop dataItemDrop;
    // One "<path>: <reason>" line per table that is missing or cannot be read
    // (that table is then empty).
    std::vector<std::string> errors;
};

// Loads every table; what fails is left empty and reported in `errors`.
GameTables loadGameTables(const Resources& resources);

}  // namespace fb
