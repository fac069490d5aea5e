/*
 * Sells heroes, items, boosters and coins, and keeps the booster counts, ticks and free-video
 * flags. A purchase first turns down what is not for sale, then tests the balance, and last passes
 * spendThenGrant a function that delivers the goods; a false result from that call comes back as
 * Failed. Hero progress and the bag are saved in files, while booster state sits in the global
 * preferences.
 */
#include "data/hero/ShopRules.h"

#include <limits>

#include "core/save/PrefsKeys.h"
#include "data/hero/Armory.h"
#include "data/item/BagSpace.h"
#include "platform/store/Preferences.h"

namespace fb {

// ---- Heroes

BuyOutcome unlockHero(HeroInfo& hero, Currency currency, int missionsOpen) {
    // Progress is loaded anew before isUnlock is tested, so the decision rests on the saved state
    // and a failed load ends here without a charge.
    if (!hero.LoadHeroInfo2()) return BuyOutcome::Failed;
    if (hero.heroInfo2.isUnlock) return BuyOutcome::Owned;
    const int64_t price = currency == Currency::Coin ? hero.coin : hero.gem;
    if (price <= 0) return BuyOutcome::Refused;
    // The mission gate holds for coins alone; paying with gems skips it.
    if (currency == Currency::Coin && missionsOpen < hero.levelToUnlock) return BuyOutcome::Locked;
    if (!canAfford(currency, price)) return BuyOutcome::Short;
    const bool done = spendThenGrant(currency, price, [&] {
        // A copy is changed and saved first. If the write fails, the hero in memory still says
        // locked, in step with its file.
        HeroInfo2 progress = hero.heroInfo2;
        progress.isUnlock = true;
        if (!saveHeroFile(hero.fileDataHero, progress)) return false;
        hero.heroInfo2 = progress;
        return true;
    });
    return done ? BuyOutcome::Done : BuyOutcome::Failed;
}

std::vector<HeroType> unlockedHeroes(HeroesData& roster) {
    std::vector<HeroType> out;
    // Loading fills in the roster's own entries, which is why the roster is not const. A hero
    // whose file cannot be loaded is left out.
    for (HeroInfo& h : roster.listHeroes)
        if (isPlayableHero(h.heroType) && h.LoadHeroInfo2() && h.heroInfo2.isUnlock) out.push_back(h.heroType);
    return out;
}

// ---- Items

std::vector<ItemInfo> shopItems(const DataItem& catalogue, int listId, HeroType hero) {
    std::vector<ItemInfo> out;
    const std::optional<TypeItem> weapon = weaponOfHero(hero);
    for (const DataItemInfo& family : catalogue.list) {
        // A hero outside Player1 to Player5 has no weapon kind, so list 0 comes out empty for it.
        const bool wanted = listId == 0   ? weapon && family.typeItem == *weapon
                            : listId == 1 ? family.typeItem == TypeItem::Skin
                            : listId == 2 ? family.typeItem == TypeItem::Crytal
                                          : false;
        if (!wanted) continue;
        for (const ItemInfo& item : family.list) out.push_back(item);
    }
    return out;
}

int64_t itemPrice(const ItemInfo& item, Currency currency) { return currency == Currency::Gem ? item.gem : item.coin; }

BuyOutcome buyShopItem(const ItemInfo& item, Currency currency) {
    if (!isRarity(item.typeItemDetail)) return BuyOutcome::Refused;
    const int64_t price = itemPrice(item, currency);
    if (price <= 0) return BuyOutcome::Refused;
    DataItem2 bag;
    // The bag is loaded before the charge, and the same object is extended and saved inside the
    // grant, so a bag that cannot be read costs nothing.
    if (!loadBag(bag)) return BuyOutcome::Failed;
    // Room is counted for the item's own family, so the tab that matters is the one this item goes
    // into.
    if (freeBagSlots(bag, itemFamily(item.typeItem)) <= 0) return BuyOutcome::BagFull;
    if (!canAfford(currency, price)) return BuyOutcome::Short;
    const bool done = spendThenGrant(currency, price, [&] {
        bag.Add(item.id, item.typeItem, item.typeItemDetail);
        return saveBag(bag);
    });
    return done ? BuyOutcome::Done : BuyOutcome::Failed;
}

// ---- Boosters

int boosterCount(int id) { return std::max(0, Preferences::global().getInt(PrefsKeys::CountBuyBosster(id))); }

void SetCountBosster(int id, int num) {
    // Added in 64 bits so that neither end overflows: 3 with -5 is stored as 0, and a full int
    // plus 1 stays at the int maximum.
    int64_t n = static_cast<int64_t>(boosterCount(id)) + num;
    n = std::clamp<int64_t>(n, 0, std::numeric_limits<int>::max());
    Preferences::global().setInt(PrefsKeys::CountBuyBosster(id), static_cast<int>(n));
}

// A value of 2 means ticked. Unticking stores 1, so a nonzero test would be wrong here.
bool isBoosterTicked(int id) { return Preferences::global().getInt(PrefsKeys::SkillUse(id)) == 2; }

int countTickedBoosters(const DataItem& catalogue) {
    int n = 0;
    for (const DataSkillInfo& b : catalogue.listSkillItem) n += isBoosterTicked(b.id) ? 1 : 0;
    return n;
}

BuyOutcome toggleBoosterTick(const DataItem& catalogue, int id) {
    const bool ticked = isBoosterTicked(id);
    // Both limits apply only when ticking. A ticked booster can be unticked even when three are
    // ticked or none of its kind is left.
    if (!ticked && countTickedBoosters(catalogue) >= kMaxTickedBoosters) return BuyOutcome::Refused;
    if (!ticked && boosterCount(id) <= 0) return BuyOutcome::Refused;
    Preferences::global().setInt(PrefsKeys::SkillUse(id), ticked ? 1 : 2);
    return BuyOutcome::Done;
}

BuyOutcome buyBooster(const DataSkillInfo& booster) {
    if (booster.coin <= 0) return BuyOutcome::Refused;
    // The catalogue field is called coin, but a booster's price is taken from the gem balance.
    if (!canAfford(Currency::Gem, booster.coin)) return BuyOutcome::Short;
    const bool done = spendThenGrant(Currency::Gem, booster.coin, [&] {
        SetCountBosster(booster.id, 1);
        return true;
    });
    return done ? BuyOutcome::Done : BuyOutcome::Failed;
}

// Anything but 1 means the free booster is still there, including a kind with no stored value, as
// getInt then has no 1 to give.
bool freeVideoBoosterAvailable(int id) { return Preferences::global().getInt(PrefsKeys::PlayBuySkill(id)) != 1; }

bool takeFreeVideoBooster(int id) {
    if (!freeVideoBoosterAvailable(id)) return false;
    // The flag is set before the booster is added, so a second call for the same kind stops at the
    // check above.
    Preferences::global().setInt(PrefsKeys::PlayBuySkill(id), 1);
    SetCountBosster(id, 1);
    return true;
}

// ---- Coins for gems

BuyOutcome buyCoinsForGems(int64_t gems, int64_t coins) {
    if (gems <= 0 || coins <= 0) return BuyOutcome::Refused;
    if (!canAfford(Currency::Gem, gems)) return BuyOutcome::Short;
    // The result of adding the coins decides whether the exchange counts as granted.
    const bool done = spendThenGrant(Currency::Gem, gems, [&] { return addToWallet(Currency::Coin, coins); });
    return done ? BuyOutcome::Done : BuyOutcome::Failed;
}

}  // namespace fb
