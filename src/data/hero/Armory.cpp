/*
 * Changes what heroes wear and what the player owns, working on saved state: hero files, the bag
 * and the preferences. Wearing and item upgrades load the saved record, change it and save it
 * again. Paid actions first test what the player can afford, so that Short can be told from
 * Failed, and then pass the payment and the change together to spendThenGrant. Selling goes the
 * other way: the entries leave the bag before the coins are added.
 */
#include "data/hero/Armory.h"

#include <algorithm>

#include "core/save/PrefsKeys.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroSlots.h"
#include "data/item/BagSpace.h"
#include "data/wallet/Wallet.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {

// The level table and price table of a family at a rarity; null when the table lacks it.
const ItemUpgrade* familyRow(const ItemInfoUpgrade& table, TypeItem t, TypeItemDetail rarity) {
    // The family numbers come from itemFamily: 1 for Skin, 2 for Crytal and 0 for the rest, the
    // weapons.
    switch (itemFamily(t)) {
        case 0: return upgradeRow(table.weaponUpgrade, rarity);
        case 1: return upgradeRow(table.armorUpgade, rarity);
        default: return upgradeRow(table.amuletUpgrade, rarity);
    }
}

}  // namespace

// ---- Families and wearing

int itemFamily(TypeItem t) { return t == TypeItem::Skin ? 1 : t == TypeItem::Crytal ? 2 : 0; }

// Only weapons are tied to a hero; other kinds fit any playable one.
bool heroMayWear(HeroType hero, TypeItem t) {
    if (!isPlayableHero(hero)) return false;
    return isWeapon(t) ? weaponOfHero(hero) == t : true;
}

// Reads the saved hero files and not the progress held in the roster, and returns the first wearer
// in roster order. None means that nobody wears the entry.
HeroType heroWearing(int bagId, const HeroesData& roster) {
    for (const HeroInfo& info : roster.listHeroes) {
        if (info.fileDataHero.empty()) continue;
        HeroInfo2 progress;
        if (!loadHeroFile(info.fileDataHero, progress)) continue;
        // isSet has to be tested as well, because takeOffItem leaves id 0 in the emptied slot.
        for (const SlotItem& slot : progress.slotItems)
            if (slot.isSet && slot.id == bagId) return info.heroType;
    }
    return HeroType::None;
}

bool wearItem(HeroInfo& hero, int bagId) {
    DataItem2 bag;
    if (!loadBag(bag)) return false;
    const DataItemInfo2* entry = bag.FindItem(bagId);
    // Refusing comes before the hero's progress is loaded, so a missing or unsuitable item leaves
    // the hero untouched.
    if (!entry || !heroMayWear(hero.heroType, entry->typeItem)) return false;
    // Loading the saved progress first keeps the save below from overwriting the file with older
    // values.
    if (!hero.LoadHeroInfo2()) return false;
    const int family = itemFamily(entry->typeItem);
    hero.heroInfo2.SetSlot(family, entry->typeItem, true, bagId);
    return saveHeroFile(hero.fileDataHero, hero.heroInfo2);
}

bool takeOffItem(HeroInfo& hero, int family) {
    if (!hero.LoadHeroInfo2()) return false;
    // The type is only a filler here: heroWearing ignores a slot whose isSet is false.
    hero.heroInfo2.SetSlot(family, TypeItem::WeaponSwood, false, 0);
    return saveHeroFile(hero.fileDataHero, hero.heroInfo2);
}

// ---- The bag

std::vector<DataItemInfo2> shownBagEntries(const DataItem2& bag, int tab) {
    std::vector<DataItemInfo2> entries = bag.FindItemByTab(tab);
    const size_t room = static_cast<size_t>(usableBagSlots(tab));
    if (entries.size() > room) entries.resize(room);
    return entries;
}

// ---- Selling

namespace {
// The ids of `ids` that exist in the bag and that nobody wears, each once.
std::vector<int> sellable(const std::vector<int>& ids, const DataItem2& bag, const HeroesData& roster) {
    std::vector<int> out;
    for (int id : ids) {
        // Without this a repeated id would be priced twice for one entry. From 4, 4, 7 with 7
        // being worn, only 4 remains.
        if (std::find(out.begin(), out.end(), id) != out.end()) continue;
        if (!bag.FindItem(id) || heroWearing(id, roster) != HeroType::None) continue;
        out.push_back(id);
    }
    return out;
}

// Expects ids that came through sellable: the entry is dereferenced without a null test.
int64_t priceOf(const std::vector<int>& ids, const DataItem2& bag, const DataControl& data) {
    int64_t sum = 0;
    for (int id : ids) {
        const DataItemInfo2* e = bag.FindItem(id);
        sum += data.GetSellItem(e->id2, e->typeItemDetail, e->level);
    }
    return sum;
}
}  // namespace

// Uses the same filter and sum as sellItems, so the price shown matches the coins paid as long as
// the bag and the worn items stay the same.
int64_t salePrice(const std::vector<int>& ids, const DataControl& data) {
    DataItem2 bag;
    if (!loadBag(bag)) return 0;
    return priceOf(sellable(ids, bag, data.dataHero), bag, data);
}

SaleResult sellItems(const std::vector<int>& ids, const DataControl& data) {
    SaleResult r;
    DataItem2 bag;
    if (!loadBag(bag)) return r;
    std::vector<int> sold = sellable(ids, bag, data.dataHero);
    if (sold.empty()) return r;
    // The price is taken while the entries are still at hand. The coins are added only after the
    // removal has succeeded, so a failed removal pays nothing.
    const int64_t coins = priceOf(sold, bag, data);
    if (!removeBagEntries(sold, data.dataHero)) return r;
    addToWallet(Currency::Coin, coins);
    r.sold = std::move(sold);
    r.coins = coins;
    r.ok = true;
    return r;
}

// ---- Item upgrades

int maxItemLevel(const ItemInfoUpgrade& table, TypeItem t, TypeItemDetail rarity) {
    // A missing row gives 0, which makes upgradeItem answer AtMax for any level from 0 up.
    const ItemUpgrade* row = familyRow(table, t, rarity);
    if (!row) return 0;
    const int family = itemFamily(t);
    const std::vector<int>& levels = family == 0 ? row->ratioDamage : family == 1 ? row->ratiohp : row->ratioHit;
    return static_cast<int>(levels.size());
}

// The index is the level the item has now, not the one it will reach. With prices 0, 200, 300 the
// step from level 1 to 2 costs 200, while level 0 and levels from 3 on cost kFallbackUpgradeCost.
int64_t itemUpgradeCost(const ItemInfoUpgrade& table, TypeItem t, TypeItemDetail rarity, int level) {
    const ItemUpgrade* row = familyRow(table, t, rarity);
    if (!row || level < 0 || level >= static_cast<int>(row->coin.size()) || row->coin[level] <= 0)
        return kFallbackUpgradeCost;
    return row->coin[level];
}

bool freeUpgradeAvailable() {
    const Preferences& prefs = Preferences::global();
    return prefs.getInt(PrefsKeys::IntroStart) == 2 && prefs.getInt(PrefsKeys::IntroUpgradeUsed) == 0;
}

UpgradeOutcome upgradeItem(int bagId, const ItemInfoUpgrade& table) {
    DataItem2 bag;
    if (!loadBag(bag)) return UpgradeOutcome::Failed;
    DataItemInfo2* entry = bag.FindItem(bagId);
    if (!entry) return UpgradeOutcome::Missing;
    // The level may equal the list's length: with ten entries the last raise goes from 9 to 10 and
    // is priced by coin[9].
    if (entry->level >= maxItemLevel(table, entry->typeItem, entry->typeItemDetail)) return UpgradeOutcome::AtMax;
    // entry points into bag, so saving the bag writes the raised level. The free and the paid path
    // share this step.
    auto raise = [&] {
        ++entry->level;
        return saveBag(bag);
    };
    if (freeUpgradeAvailable()) {
        if (!raise()) return UpgradeOutcome::Failed;
        // Marked as used only after the bag is saved, so a failed save does not use up the free
        // upgrade.
        Preferences::global().setInt(PrefsKeys::IntroUpgradeUsed, 1);
        return UpgradeOutcome::Done;
    }
    const int64_t cost = itemUpgradeCost(table, entry->typeItem, entry->typeItemDetail, entry->level);
    if (!canAfford(Currency::Coin, cost)) return UpgradeOutcome::Short;
    return spendThenGrant(Currency::Coin, cost, raise) ? UpgradeOutcome::Done : UpgradeOutcome::Failed;
}

// ---- Skill upgrades

int64_t skillUpgradeCost(const HeroInfo& hero, int skill) {
    const auto& skills = hero.dataSkill.listSkill;
    if (skill < 0 || skill >= static_cast<int>(skills.size()) || hero.dataSkill.IsMaxLevel(skill)) return 0;
    const int next = hero.dataSkill.GetLevelSkill(skill) + 1;
    // Unlike items, a skill is priced by the level it will reach: going from level 1 to 2 costs
    // dataLevel[2].coin. The test for the maximum level above has to come before this access.
    const int64_t coin = skills[skill].dataLevel[next].coin;
    return coin > 0 ? coin : kFallbackUpgradeCost;
}

UpgradeOutcome upgradeSkill(const HeroInfo& hero, int skill) {
    const auto& skills = hero.dataSkill.listSkill;
    // These two tests must precede the cost, because skillUpgradeCost answers 0 for an unknown or
    // fully raised skill.
    if (skill < 0 || skill >= static_cast<int>(skills.size())) return UpgradeOutcome::Missing;
    if (hero.dataSkill.IsMaxLevel(skill)) return UpgradeOutcome::AtMax;
    const int64_t cost = skillUpgradeCost(hero, skill);
    if (!canAfford(Currency::Coin, cost)) return UpgradeOutcome::Short;
    // Keyed by the skill's typeName and not by its place in the list.
    const std::string key = skillLevelKey(hero.heroType, skills[skill].typeName);
    const int next = hero.dataSkill.GetLevelSkill(skill) + 1;
    const bool done = spendThenGrant(Currency::Coin, cost, [&] {
        Preferences::global().setInt(key, next);
        return true;
    });
    return done ? UpgradeOutcome::Done : UpgradeOutcome::Failed;
}

// ---- Bag slots

bool canBuyBagSlots(int tab) { return tab >= 0 && tab < kBagTabs && usableBagSlots(tab) < kBagGridSlots; }

// AtMax is also the answer for a tab number out of range.
UpgradeOutcome buyBagSlots(int tab) {
    if (!canBuyBagSlots(tab)) return UpgradeOutcome::AtMax;
    if (!canAfford(Currency::Gem, kBagSlotGemPrice)) return UpgradeOutcome::Short;
    // The last purchase is cut off at the grid's size: with 38 slots open, 5 per purchase and a
    // grid of 40, the result is 40 and not 43. The price stays the same.
    const int slots = std::min(usableBagSlots(tab) + kBagSlotsPerPurchase, kBagGridSlots);
    const bool done = spendThenGrant(Currency::Gem, kBagSlotGemPrice, [&] {
        Preferences::global().setInt(PrefsKeys::DataSlot(tab), slots);
        return true;
    });
    return done ? UpgradeOutcome::Done : UpgradeOutcome::Failed;
}

}  // namespace fb
