/*
 * Fills the shared tables once at creation, then answers questions about them by forwarding to
 * free functions that take the table as an argument. Progress is loaded after the tables, because
 * the roster supplies each hero's file name and level limit. Unlock queries read the heroInfo2
 * held in memory, while coins, gems and the double bonuses go straight to the wallet or
 * preferences and are not cached here.
 */
#include "data/hero/DataControl.h"

#include "core/save/PrefsKeys.h"
#include "data/wallet/Wallet.h"
#include "platform/base/Log.h"
#include "platform/store/Preferences.h"

namespace fb {

void DataControl::onCreated() {
    // A duplicate stops here, before it reads tables or touches any hero file.
    if (!Slot::claim(*this)) return;
    setTables(loadGameTables(Resources::global()));
    for (const std::string& e : loadErrors) logLine("DataControl: " + e);
    LoadAllHeroProgress();
}

// Replacing the roster also replaces every heroInfo2, so progress must be loaded again afterwards,
// and HeroInfo pointers handed out earlier must not be kept.
void DataControl::setTables(GameTables tables) {
    listNextExp = std::move(tables.listNextExp);
    dataItemUpgrade = std::move(tables.dataItemUpgrade);
    dataItem = std::move(tables.dataItem);
    dataHero = std::move(tables.dataHero);
    dataItemDrop_ = std::move(tables.dataItemDrop);
    loadErrors = std::move(tables.errors);
}

// The fb:: prefix is needed: inside the class the plain name finds this member and hides the free
// function.
float DataControl::GetNextExp(int level) const { return fb::GetNextExp(listNextExp, level); }

void DataControl::SetDoubleCoin() { Preferences::global().setInt(PrefsKeys::BuyDoubleCoin, 1); }
void DataControl::SetDoubleExp() { Preferences::global().setInt(PrefsKeys::BuyDoubleExp, 1); }
bool DataControl::GetDoubleCoin() const { return Preferences::global().getInt(PrefsKeys::BuyDoubleCoin) == 1; }
bool DataControl::GetDoubleExp() const { return Preferences::global().getInt(PrefsKeys::BuyDoubleExp) == 1; }

int64_t DataControl::GetSellItem(int id, TypeItemDetail rarity, int level) const {
    return fb::GetSellItem(dataItem, id, rarity, level);
}
int DataControl::GetDamageUpgrade(TypeItem t, const ItemInfo& item, int level) const {
    return fb::GetDamageUpgrade(dataItemUpgrade, t, item, level);
}
int DataControl::GetHpUpgrade(TypeItem t, const ItemInfo& item, int level) const {
    return fb::GetHpUpgrade(dataItemUpgrade, t, item, level);
}
int DataControl::GetHitUpgrade(TypeItem t, const ItemInfo& item, int level) const {
    return fb::GetHitUpgrade(dataItemUpgrade, t, item, level);
}
int DataControl::GetRateUpgrade(TypeItem t, const ItemInfo& item, int level) const {
    return fb::GetRateUpgrade(dataItemUpgrade, t, item, level);
}

HeroInfo* DataControl::FindHero(HeroType t) { return dataHero.FindHero(t); }

HeroInfo* DataControl::FindHeroUnlock(HeroType t) {
    HeroInfo* h = FindHero(t);
    return h && h->heroInfo2.isUnlock ? h : nullptr;
}

bool DataControl::GetHeroUnlock(HeroType t) { return FindHeroUnlock(t) != nullptr; }

// The pointers lead into dataHero.listHeroes and last only until that vector changes.
std::vector<HeroInfo*> DataControl::FindAllHeroUnlock() {
    std::vector<HeroInfo*> out;
    for (HeroInfo& h : dataHero.listHeroes)
        if (h.heroInfo2.isUnlock) out.push_back(&h);
    return out;
}

// Counts types, not entries: two unlocked entries of one type add 1 here but 2 to
// FindAllHeroUnlock.
int DataControl::CountHeroUnlock() {
    int n = 0;
    for (int t = 0; t <= 5; ++t)
        if (FindHeroUnlock(static_cast<HeroType>(t))) ++n;
    return n;
}

void DataControl::LoadAllHeroProgress() {
    for (HeroInfo& h : dataHero.listHeroes)
        if (!h.fileDataHero.empty()) h.LoadHeroInfo2();
}

bool DataControl::SaveDataCoin(int64_t amount, bool) { return addToWallet(Currency::Coin, amount); }
bool DataControl::SaveDataGem(int64_t amount, bool) { return addToWallet(Currency::Gem, amount); }

int64_t DataControl::GetDataCoin(bool coin) const { return walletBalance(coin ? Currency::Coin : Currency::Gem); }

void DataControl::UpdateDataExp() { fb::UpdateDataExp(listNextExp); }

}  // namespace fb
