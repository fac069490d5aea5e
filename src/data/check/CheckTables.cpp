// Checks of the shipped tables.
#include <set>
#include <tuple>

#include "data/check/CheckContext.h"
#include "data/hero/Offers.h"
#include "data/map/LevelFiles.h"

namespace fb::check {

// The index is 0-based, as in the JSON array. Calls nest by joining their results, so a skill's
// path reads "listHeroes[2].dataSkill.listSkill[0]".
std::string at(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

namespace {

// Reports each broken rule separately and carries on, so one run can list several faults of the
// same hero. The three sets live across the whole loop because they compare heroes with one
// another; what concerns one hero's skills is collected afresh inside it.
void checkRoster(Context& ctx, const HeroesData& roster) {
    const std::string file = std::string(TablePaths::HeroesData) + ".json";
    std::set<int> types;
    std::set<std::string> files;
    std::set<std::tuple<float, float, float, float>> stats;
    for (size_t i = 0; i < roster.listHeroes.size(); ++i) {
        const HeroInfo& h = roster.listHeroes[i];
        const std::string f = at("listHeroes", i);
        // A type that is not playable is never inserted, so it gets this message alone and cannot
        // also count as a duplicate. The same pattern guards the save file names below.
        if (!isPlayableHero(h.heroType)) ctx.fail(file, f + ".heroType", "not a hero type (Player1..Player5)");
        else if (!types.insert(static_cast<int>(h.heroType)).second) ctx.fail(file, f + ".heroType", "listed twice");
        if (h.fileDataHero.empty() || !h.fileDataHero.ends_with(".json"))
            ctx.fail(file, f + ".fileDataHero", "must name a .json save file");
        else if (!files.insert(h.fileDataHero).second) ctx.fail(file, f + ".fileDataHero", "shared with another hero");
        // The four values are compared as one tuple with exact float equality: two heroes may
        // share hp and attack as long as one of the crit values differs.
        if (!stats.insert({h.hpStart, h.attackStart, h.critHitStart, h.critRateStart}).second)
            ctx.fail(file, f, "base stats equal to another hero's");
        if (h.hpStart <= 0 || h.attackStart <= 0) ctx.fail(file, f + ".hpStart", "base hp and attack must be above 0");
        if (h.coin < 0 || h.gem < 0 || h.levelToUnlock < 0) ctx.fail(file, f + ".coin", "prices and mission must be >= 0");
        if (h.maxLevel < 1) ctx.fail(file, f + ".maxLevel", "must be at least 1");
        if (h.dataSkill.heroType != h.heroType) ctx.fail(file, f + ".dataSkill.heroType", "differs from the hero's type");
        if (h.normalAttacks.size() < 3 || h.normalAttacks.size() > 5)
            ctx.fail(file, f + ".normalAttacks", "a combo has 3 to 5 steps");
        const auto& skills = h.dataSkill.listSkill;
        if (skills.size() < 5) ctx.fail(file, f + ".dataSkill.listSkill", "fewer than five skills");
        std::set<int> typeNames;
        int loops = 0;
        for (size_t s = 0; s < skills.size(); ++s) {
            const Skill& sk = skills[s];
            const std::string sf = f + ".dataSkill." + at("listSkill", s);
            // Together with the minimum of five skills, unique types within 0..4 leave exactly
            // five skills, one of each type. Uniqueness also matters to upgradeSkill, which saves
            // a skill's level under its typeName, so two skills sharing one would share a saved
            // level.
            if (!typeNames.insert(sk.typeName).second) ctx.fail(file, sf + ".typeName", "shared with another skill");
            // The kits' animation tables know the skill types 0..4.
            if (sk.typeName < 0 || sk.typeName > 4) ctx.fail(file, sf + ".typeName", "not a skill type 0..4");
            // The counter rises only for looping skills: the first brings it to 1 and passes, the
            // second brings it to 2 and is reported.
            if (sk.isLoop && ++loops > 1) ctx.fail(file, sf + ".isLoop", "a hero has at most one looping skill");
            if (sk.isLoop && sk.time <= 0) ctx.fail(file, sf + ".time", "a looping skill needs a time above 0");
            if (sk.timeCoolDown <= 0) ctx.fail(file, sf + ".timeCoolDown", "must be above 0");
            if (sk.levelUnlock < 1) ctx.fail(file, sf + ".levelUnlock", "must be at least 1");
            if (sk.dataLevel.empty()) ctx.fail(file, sf + ".dataLevel", "the skill has no levels");
            for (size_t l = 0; l < sk.dataLevel.size(); ++l)
                if (sk.dataLevel[l].attackPer.empty())
                    ctx.fail(file, sf + "." + at("dataLevel", l) + ".attackPer", "no damage share");
        }
    }
    // Finds the gaps that the loop above cannot see. With the types 1, 2, 3, 3, 5 the fourth entry
    // is reported there as listed twice, and number 4 is reported here as having no entry.
    for (int t = 1; t <= 5; ++t)
        if (!types.count(t)) ctx.fail(file, "listHeroes", "no entry for " + heroTypeName(heroOfNumber(t)));
}

// The curve must cover the highest maxLevel of the roster, and never fewer than 100 levels: a hero
// with maxLevel 120 raises the need to 120, while an empty roster leaves it at 100. This is why
// the roster has to be stored before the curve is checked.
void checkCurve(Context& ctx, const std::vector<float>& curve, const HeroesData& roster) {
    const std::string file = std::string(TablePaths::NextExp) + ".json";
    size_t need = 100;
    for (const HeroInfo& h : roster.listHeroes) need = std::max<size_t>(need, h.maxLevel);
    if (curve.size() < need) ctx.fail(file, "listNextExp", "fewer than " + std::to_string(need) + " levels");
    for (size_t i = 0; i < curve.size(); ++i) {
        // Equal neighbours are allowed, only a fall is reported: 100, 100, 90 fails at index 2. A
        // value of 0 or less gets the first message and is not compared with the one before it.
        if (curve[i] <= 0) ctx.fail(file, at("listNextExp", i), "must be above 0");
        else if (i > 0 && curve[i] < curve[i - 1]) ctx.fail(file, at("listNextExp", i), "lower than the level before");
    }
}

// Checks the families one by one first, then looks up through the catalogue's own Find methods the
// entries that must exist.
void checkCatalogue(Context& ctx, const DataItem& c) {
    const std::string file = std::string(TablePaths::DataItem) + ".json";
    std::set<int> ids;
    for (size_t i = 0; i < c.list.size(); ++i) {
        const DataItemInfo& fam = c.list[i];
        const std::string f = at("list", i);
        if (!isItemType(static_cast<int>(fam.typeItem))) ctx.fail(file, f + ".typeItem", "unknown item kind");
        if (!ids.insert(fam.id).second) ctx.fail(file, f + ".id", "id " + std::to_string(fam.id) + " used twice");
        if (fam.list.size() != 3) ctx.fail(file, f + ".list", "a family has three rarities");
        for (size_t r = 0; r < fam.list.size(); ++r) {
            const ItemInfo& it = fam.list[r];
            const std::string rf = f + "." + at("list", r);
            // The bound on r keeps the index within the three rarities when a family has more
            // entries; the wrong length has already been reported above.
            if (r < 3 && it.typeItemDetail != kRarities[r]) ctx.fail(file, rf + ".typeItemDetail", "must be " + rarityName(kRarities[r]));
            if (it.id != fam.id) ctx.fail(file, rf + ".id", "differs from the family id");
            if (it.typeItem != fam.typeItem) ctx.fail(file, rf + ".typeItem", "differs from the family kind");
            if (it.coin <= 0) ctx.fail(file, rf + ".coin", "must be above 0");
            // An idEffect of 0 stands for no effect and is not looked up. For other ids the answer
            // "None" is taken as an unknown effect.
            if (it.idEffect != 0 && c.FindEffect(it.idEffect) == "None")
                ctx.fail(file, rf + ".idEffect", "no effect " + std::to_string(it.idEffect));
            // Stricter than the check above: a legendary weapon with effect 0 passes there and
            // fails here, and so does one with a known effect outside 1..5.
            if (isWeapon(it.typeItem) && it.typeItemDetail == TypeItemDetail::Legendary &&
                (it.idEffect < 1 || it.idEffect > 5))
                ctx.fail(file, rf + ".idEffect", "a legendary weapon grants effect 1..5");
        }
    }
    // Every family name the drop rules draw, for every kind.
    for (TypeItem kind : kAllItemTypes)
        for (const char* name : kDropFamilies) {
            // A hit is not enough: the item must be of the kind asked for and its family's mName
            // must contain the name. The order of the tests matters, because found is dereferenced
            // only once it is known not to be null, and the family is fetched only once the kind
            // matches.
            const ItemInfo* found = c.FindItemByName(static_cast<int>(kind), name, 1);
            if (!found || found->typeItem != kind || c.FindListItem(found->id, kind)->mName.find(name) == std::string::npos)
                ctx.fail(file, "list", "no " + std::string(name) + " family of kind " + typeItemName(kind));
        }
    for (int id : {1, 1001, 2001})
        if (!c.FindItem(id, TypeItemDetail::Rare)) ctx.fail(file, "list", "no rare item " + std::to_string(id));
    for (int b = 0; b < 6; ++b)
        if (!c.FindBoster(b)) ctx.fail(file, "listSkillItem", "no booster " + std::to_string(b));
    if (c.listSkillItem.size() != 6) ctx.fail(file, "listSkillItem", "there are six boosters (ids 0..5)");
    if (c.iconBoundItem.size() != 6) ctx.fail(file, "iconBoundItem", "six reward frames expected");
}

// The member pointer picks the list whose length is the number of upgrade levels: ratioDamage for
// weapons, ratiohp for armor, ratioHit for amulets. maxItemLevel in Armory.cpp makes the same
// choice, so the two must change together.
void checkUpgradeRows(Context& ctx, const std::string& name, const std::vector<ItemUpgrades>& rows,
                      std::vector<int> ItemUpgrade::*levels) {
    const std::string file = std::string(TablePaths::ItemInfoUpgrade) + ".json";
    if (rows.size() != 3) ctx.fail(file, name, "one row per rarity (Normal, Rare, Legendary)");
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string f = at(name, r);
        const ItemUpgrade& u = rows[r].itemUpgrades;
        if (r < 3 && rows[r].itemDetail != kRarities[r]) ctx.fail(file, f + ".itemDetail", "must be " + rarityName(kRarities[r]));
        const size_t maxLevel = (u.*levels).size();
        if (maxLevel == 0) ctx.fail(file, f + ".itemUpgrades", "no upgrade levels");
        // itemUpgradeCost reads the price at the item's current level, so each level below the
        // maximum needs an entry. Ten levels with eight prices are reported as "8 prices for 10
        // levels"; surplus prices are accepted.
        if (u.coin.size() < maxLevel)
            ctx.fail(file, f + ".itemUpgrades.coin", std::to_string(u.coin.size()) + " prices for " +
                                                         std::to_string(maxLevel) + " levels");
        // Starts at 1, so the first price may be 0; itemUpgradeCost charges kFallbackUpgradeCost
        // for such an entry. The second bound stops the loop at the end of a price list already
        // reported as too short.
        for (size_t l = 1; l < maxLevel && l < u.coin.size(); ++l)
            if (u.coin[l] <= 0) ctx.fail(file, f + ".itemUpgrades." + at("coin", l), "must be above 0");
        // Only the amulet rows are counted by ratioHit, so this comparison is skipped for weapons
        // and armor.
        if (levels == &ItemUpgrade::ratioHit && u.ratioRate.size() < maxLevel)
            ctx.fail(file, f + ".itemUpgrades.ratioRate", "shorter than ratioHit");
    }
}

// Expects one entry per campaign level, kMapCount times kLevelsPerMap in all. A wrong total is
// reported once, and the entries that do exist are still checked.
void checkDrops(Context& ctx, const DataItemDrop& drops) {
    const std::string file = std::string(TablePaths::DataItemDrop) + ".json";
    const size_t levels = kMapCount * kLevelsPerMap;
    if (drops.listData.size() != levels)
        ctx.fail(file, "listData", std::to_string(drops.listData.size()) + " entries for " + std::to_string(levels) +
                                       " campaign levels");
    // Both ends are allowed, so a threshold may be 0, unlike a drop chance, which starts at 1.
    auto percent = [](int v) { return v >= 0 && v <= 100; };
    for (size_t i = 0; i < drops.listData.size(); ++i) {
        const DataItemDropInfo& e = drops.listData[i];
        const std::string f = at("listData", i);
        if (e.coin.size() != 3) ctx.fail(file, f + ".coin", "one amount per star tier (3)");
        for (size_t c = 0; c < e.coin.size(); ++c)
            if (e.coin[c] <= 0) ctx.fail(file, f + "." + at("coin", c), "a star tier pays coins (above 0)");
        if (e.drop.empty()) ctx.fail(file, f + ".drop", "the level drops no item");
        if (e.gem < 0 || e.maxCoin < 0) ctx.fail(file, f + ".gem", "gems and coin cap must be >= 0");
        for (size_t d = 0; d < e.drop.size(); ++d)
            if (e.drop[d] < 1 || e.drop[d] > 100) ctx.fail(file, f + "." + at("drop", d), "a chance is 1..100");
        // Each threshold is tested alone and then in sum: 60 and 30 pass, 60 and 50 fail because
        // they make 110.
        if (!percent(e.typeItem[0]) || !percent(e.typeItem[1]) || e.typeItem[0] + e.typeItem[1] > 100)
            ctx.fail(file, f + ".typeItem", "thresholds must stay within 100");
        if (!percent(e.typeItemDetail[0]) || !percent(e.typeItemDetail[1]) ||
            e.typeItemDetail[0] + e.typeItemDetail[1] > 100)
            ctx.fail(file, f + ".typeItemDetail", "thresholds must stay within 100");
        // The values are cumulative: 20, 50, 100 stand for shares of 20, 30 and 50. The empty test
        // must come first, since back() on an empty vector is undefined. There may be no more
        // thresholds than kDropFamilies has names.
        if (e.listIdItem.empty() || e.listIdItem.size() > kDropFamilies.size() || e.listIdItem.back() != 100)
            ctx.fail(file, f + ".listIdItem", "1 to 8 cumulative thresholds ending at 100");
        // Equal neighbours pass and give the later one a share of zero, as the second in 20, 20,
        // 100. As the last value is 100, a list that never falls cannot exceed 100 anywhere.
        for (size_t k = 1; k < e.listIdItem.size(); ++k)
            if (e.listIdItem[k] < e.listIdItem[k - 1]) ctx.fail(file, f + "." + at("listIdItem", k), "thresholds must not fall");
    }
}

}  // namespace

// Fills ctx.tables along the way, since later checks read the roster and the catalogue from there.
// The order is part of the work: checkCurve needs the stored roster, and the package check needs
// the stored catalogue.
void checkTables(Context& ctx) {
    // A table that cannot be read is reported once; its contents are not checked.
    GameTables& t = ctx.tables;
    auto heroes = ctx.load<HeroesData>(TablePaths::HeroesData);
    auto curve = ctx.load<NextExpTable>(TablePaths::NextExp);
    auto items = ctx.load<DataItem>(TablePaths::DataItem);
    auto upgrades = ctx.load<ItemInfoUpgrade>(TablePaths::ItemInfoUpgrade);
    auto drops = ctx.load<DataItemDrop>(TablePaths::DataItemDrop);
    // The assignment yields a reference to the stored table, so the check reads it after the move
    // and not the emptied source.
    if (heroes) checkRoster(ctx, t.dataHero = std::move(*heroes));
    if (curve) checkCurve(ctx, t.listNextExp = std::move(curve->listNextExp), t.dataHero);
    if (items) checkCatalogue(ctx, t.dataItem = std::move(*items));
    if (upgrades) {
        const ItemInfoUpgrade& u = t.dataItemUpgrade = std::move(*upgrades);
        checkUpgradeRows(ctx, "weaponUpgrade", u.weaponUpgrade, &ItemUpgrade::ratioDamage);
        checkUpgradeRows(ctx, "armorUpgade", u.armorUpgade, &ItemUpgrade::ratiohp);
        checkUpgradeRows(ctx, "amuletUpgrade", u.amuletUpgrade, &ItemUpgrade::ratioHit);
    }
    if (drops) checkDrops(ctx, t.dataItemDrop = std::move(*drops));
    if (auto packs = ctx.load<IAPPackageData>(kIAPPackageDataResource))
        for (const PackageProblem& p : packageProblems(*packs, t.dataItem))
            ctx.fail(std::string(kIAPPackageDataResource) + ".json", p.field, p.message);
    // Moving out of an optional leaves it engaged, so has_value() still tells whether the table
    // was loaded. checkTexts skips the roster's or the catalogue's texts when its flag is false.
    ctx.rosterLoaded = heroes.has_value();
    ctx.catalogueLoaded = items.has_value();
}

}  // namespace fb::check
