// Checks of the shipped save-file seeds (content/Data/).
#include "data/check/CheckContext.h"
#include "data/item/Bag.h"
#include "data/map/DataListMap.h"
#include "data/map/LevelFiles.h"
#include "data/wallet/DataCoin.h"

namespace fb::check {

namespace {

// Must agree with the amount spelled out in the message of checkSeeds.
inline constexpr int64_t kStartCoins = 1000;

// Compares the campaign map with the state of a new game: one open level and no progress. Wrong
// counts are reported, yet the entries present are still checked.
void checkCampaign(Context& ctx, const DataListMap& m) {
    const std::string file = "Data/DataMap.json";
    if (m.listStage.size() != static_cast<size_t>(kMapCount))
        ctx.fail(file, "listStage", std::to_string(m.listStage.size()) + " maps, the campaign has " +
                                        std::to_string(kMapCount));
    for (size_t i = 0; i < m.listStage.size(); ++i) {
        const DataMap& map = m.listStage[i];
        const std::string f = at("listStage", i);
        // Names count from 1 while the index counts from 0, so entry 0 must be "Map1".
        if (map.nameMap != "Map" + std::to_string(i + 1)) ctx.fail(file, f + ".nameMap", "must be Map" + std::to_string(i + 1));
        if (map.status != (i == 0 ? 1 : 0)) ctx.fail(file, f + ".status", i == 0 ? "map 0 ships open" : "ships locked");
        if (map.listLevel.size() != static_cast<size_t>(kLevelsPerMap))
            ctx.fail(file, f + ".listLevel", std::to_string(map.listLevel.size()) + " levels, a map has " +
                                                 std::to_string(kLevelsPerMap));
        for (size_t j = 0; j < map.listLevel.size(); ++j) {
            const DataLevel& l = map.listLevel[j];
            const std::string lf = f + "." + at("listLevel", j);
            if (l.id != static_cast<int>(j)) ctx.fail(file, lf + ".id", "must be its index " + std::to_string(j));
            // Level 0 of map 0 is the single open one; the first levels of the other maps ship
            // locked as well.
            const int open = i == 0 && j == 0 ? 1 : 0;
            if (l.status != open) ctx.fail(file, lf + ".status", open ? "level 0 of map 0 ships open" : "ships locked");
            if (l.star != 0 || l.isReward || l.isRewardCoins[0] || l.isRewardCoins[1] || l.isRewardCoins[2])
                ctx.fail(file, lf, "ships without stars or rewards paid");
        }
    }
}

void checkBag(Context& ctx, const DataItem2& bag) {
    const std::string file = "Data/DataItem.json";
    // Starting at 0 makes the lowest valid id 1. The comparison is strict, so ids 1, 3, 3 report
    // the second 3, while gaps are fine.
    int lastId = 0;
    for (size_t i = 0; i < bag.listData.size(); ++i) {
        const DataItemInfo2& e = bag.listData[i];
        const std::string f = at("listData", i);
        if (e.id <= lastId) ctx.fail(file, f + ".id", "bag ids must rise");
        lastId = e.id;
        // An entry has two ids: `id` names it within the bag, `id2` points to the catalogue item.
        if (ctx.catalogueLoaded && !ctx.tables.dataItem.FindItem(e.id2, e.typeItem, e.typeItemDetail))
            ctx.fail(file, f + ".id2", "no catalogue item " + std::to_string(e.id2) + " of that kind and rarity");
    }
}

// Follows the roster to each hero's own file and compares the two. `bag` is null when the bag
// could not be read.
void checkHeroFiles(Context& ctx, const DataItem2* bag) {
    for (const HeroInfo& h : ctx.tables.dataHero.listHeroes) {
        if (!h.fileDataHero.ends_with(".json")) continue;  // reported with the roster
        // Drops the 5 characters of ".json", because load takes a path without the extension:
        // "Hero.json" becomes "Data/Hero".
        const std::string seed = "Data/" + h.fileDataHero.substr(0, h.fileDataHero.size() - 5);
        auto hero = ctx.load<HeroInfo2>(seed);
        if (!hero) continue;
        const std::string file = seed + ".json";
        // Catches both directions: Player1 locked, or another hero unlocked.
        if (hero->isUnlock != (h.heroType == HeroType::Player1))
            ctx.fail(file, "isUnlock", h.heroType == HeroType::Player1 ? "Player1 ships unlocked" : "ships locked");
        // The upper limit comes from the hero's roster row, so the two files must agree.
        if (hero->currentLevel < 1 || hero->currentLevel > h.maxLevel)
            ctx.fail(file, "currentLevel", "outside 1.." + std::to_string(h.maxLevel));
        for (size_t s = 0; s < hero->slotItems.size(); ++s) {
            const SlotItem& slot = hero->slotItems[s];
            const std::string f = at("slotItems", s);
            // The slot's position fixes its kind: 0 is the weapon, 1 the skin and those after it
            // crystals.
            const TypeItem want = s == 0 ? TypeItem::WeaponSwood : s == 1 ? TypeItem::Skin : TypeItem::Crytal;
            if (slot.typeItem != want) ctx.fail(file, f + ".typeItem", "must be " + typeItemName(want));
            // A set slot refers to a bag entry by the bag's own id. With no readable bag it cannot
            // be resolved and is reported; slots that are not set may hold any id.
            if (slot.isSet && (!bag || !bag->FindItem(slot.id)))
                ctx.fail(file, f + ".id", "bag entry " + std::to_string(slot.id) + " does not exist");
        }
    }
}

}  // namespace

void checkSeeds(Context& ctx) {
    if (auto m = ctx.load<DataListMap>("Data/DataMap")) checkCampaign(ctx, *m);
    if (auto w = ctx.load<DataCoin>("Data/DataCoin")) {
        if (w->coin != kStartCoins) ctx.fail("Data/DataCoin.json", "coin", "the wallet ships with 1000 coins");
        if (w->gem < 0) ctx.fail("Data/DataCoin.json", "gem", "must be >= 0");
    }
    auto bag = ctx.load<DataItem2>("Data/DataItem");
    if (bag) {
        // Entries are checked one by one although the bag must ship empty, so a filled bag gets
        // that report plus those for its faulty entries.
        checkBag(ctx, *bag);
        if (!bag->listData.empty()) ctx.fail("Data/DataItem.json", "listData", "the bag ships empty");
    }
    // Needs the roster for the file names and level limits, so checkTables has to run before this.
    if (ctx.rosterLoaded) checkHeroFiles(ctx, bag ? &*bag : nullptr);
}

}  // namespace fb::check
