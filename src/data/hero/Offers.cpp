/*
 * Checks the package table for content errors and pays out the one-time offers. The offers' state
 * lives in the global preferences, where a flag of 1 marks an offer as bought. A grant tests its
 * flag, pays into the wallet, bag, booster counts or doubling flags, and writes its own flag last.
 * The investment also keeps a time stamp and a count of paid days: grantInvestment starts both,
 * and payInvestmentDays moves them on at later calls.
 */
#include "data/hero/Offers.h"

#include <algorithm>

#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/TimeStamp.h"
#include "data/hero/ShopRules.h"
#include "data/item/Bag.h"
#include "data/wallet/Wallet.h"
#include "platform/base/Clock.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {
Preferences& prefs() { return Preferences::global(); }
// Just the exact value 1 counts as bought; another stored number reads as not bought.
bool flag(const std::string& key) { return prefs().getInt(key) == 1; }

// Appends one rare copy of each catalogue item that exists; false when the bag fails.
bool addRareItems(const DataItem& catalogue, const int* ids, size_t n) {
    // The bag is loaded once and saved once, so the items are stored together. An id with no rare
    // entry in the catalogue is skipped without failing the call.
    DataItem2 bag;
    if (!loadBag(bag)) return false;
    for (size_t i = 0; i < n; ++i)
        if (const ItemInfo* item = catalogue.FindItem(ids[i], TypeItemDetail::Rare))
            bag.Add(item->id, item->typeItem, TypeItemDetail::Rare);
    return saveBag(bag);
}
}  // namespace

// ---- The content check

std::vector<PackageProblem> packageProblems(const IAPPackageData& data, const DataItem& catalogue) {
    std::vector<PackageProblem> out;
    for (size_t p = 0; p < data.packageDataInfos.size(); ++p) {
        const IAPPackageDataInfo& pack = data.packageDataInfos[p];
        const std::string at = "packageDataInfos[" + std::to_string(p) + "]";
        if (pack.namePack.empty()) out.push_back({at + ".namePack", "a package needs a name (its flag is named after it)"});
        // Compares with earlier packages only, so each clashing pair is reported once, at the
        // later package. One name at indexes 0, 1 and 2 gives three reports: one at 1 and two at
        // 2.
        for (size_t q = 0; q < p; ++q)
            if (data.packageDataInfos[q].namePack == pack.namePack)
                out.push_back({at + ".namePack", "\"" + pack.namePack + "\" is used twice: the two would share one flag"});
        if (pack.priceCents <= 0) out.push_back({at + ".priceCents", "a package needs a price"});
        if (pack.packageInfos.empty()) out.push_back({at + ".packageInfos", "a package must contain something"});
        for (size_t k = 0; k < pack.packageInfos.size(); ++k) {
            const IAPPackageItemInfo& c = pack.packageInfos[k];
            const std::string cat = at + ".packageInfos[" + std::to_string(k) + "]";
            switch (c.typeDailyGift) {
                case TypeIAPPackage::item:
                    out.push_back({cat, "an item content pays nothing: use coin, gem, bosster, doubleCoin or doubleExp"});
                    break;
                case TypeIAPPackage::coin:
                case TypeIAPPackage::gem:
                    if (c.value <= 0) out.push_back({cat + ".value", "a coin or gem content needs an amount above 0"});
                    break;
                case TypeIAPPackage::bosster: {
                    if (c.value <= 0) out.push_back({cat + ".value", "a booster content needs an amount above 0"});
                    const auto& b = catalogue.listSkillItem;
                    // A booster is paid by its id, so the id has to match an entry in the
                    // catalogue's booster list.
                    if (std::none_of(b.begin(), b.end(), [&](const DataSkillInfo& s) { return s.id == c.id; }))
                        out.push_back({cat + ".id", "booster " + std::to_string(c.id) + " is not in the catalogue"});
                    break;
                }
                case TypeIAPPackage::doubleCoin:
                case TypeIAPPackage::doubleExp: break;
                // The enum has a fixed int32_t base and can hold numbers that no enumerator names,
                // so such a value is reported here.
                default: out.push_back({cat + ".typeDailyGift", "not a package content type"});
            }
        }
    }
    return out;
}

// ---- Flags

bool starterPackBought() { return flag(PrefsKeys::DATASTARTERPACK); }
bool christmasBought() { return flag(PrefsKeys::BuyChristmas); }
bool investmentBought() { return flag(PrefsKeys::BuyInvestment); }
bool packageBought(const std::string& namePack) { return flag(PrefsKeys::PackBuy(namePack)); }

// ---- Grants

bool grantStarterPack(const DataItem& catalogue) {
    if (starterPackBought()) return false;
    addToWallet(kStarterPackCoins, kStarterPackGems);
    addRareItems(catalogue, kStarterPackItems, std::size(kStarterPackItems));
    prefs().setInt(PrefsKeys::DATASTARTERPACK, 1);
    return true;
}

bool grantChristmas(const DataItem& catalogue) {
    if (christmasBought()) return false;
    addToWallet(kChristmasCoins, kChristmasGems);
    // SetCountBosster adds to the stored count instead of replacing it: a player with 3 of a kind
    // ends with 13.
    for (const DataSkillInfo& b : catalogue.listSkillItem) SetCountBosster(b.id, kChristmasBoostersEach);
    prefs().setInt(PrefsKeys::BuyChristmas, 1);
    return true;
}

bool grantPackage(const IAPPackageDataInfo& pack) {
    // The flag's key is built from the name, so a package without one has no flag of its own and
    // is turned down before anything is paid.
    if (pack.namePack.empty() || packageBought(pack.namePack)) return false;
    for (const IAPPackageItemInfo& c : pack.packageInfos) {
        switch (c.typeDailyGift) {
            // A negative amount is paid as 0. For boosters this matters because SetCountBosster
            // takes a negative number as boosters used.
            case TypeIAPPackage::coin: addToWallet(Currency::Coin, std::max(0, c.value)); break;
            case TypeIAPPackage::gem: addToWallet(Currency::Gem, std::max(0, c.value)); break;
            case TypeIAPPackage::bosster: SetCountBosster(c.id, std::max(0, c.value)); break;
            // A doubling is a lasting flag and not an amount, so the content's value and id are
            // ignored.
            case TypeIAPPackage::doubleCoin: prefs().setInt(PrefsKeys::BuyDoubleCoin, 1); break;
            case TypeIAPPackage::doubleExp: prefs().setInt(PrefsKeys::BuyDoubleExp, 1); break;
            case TypeIAPPackage::item: break;  // refused by the content check
        }
    }
    prefs().setInt(PrefsKeys::PackBuy(pack.namePack), 1);
    return true;
}

int grantInvestment() {
    if (investmentBought()) return 0;
    // 100 + 50 = 150 gems are paid at once. The 6 later payments of 50 add 300, which makes the
    // 450 of kInvestmentTotal.
    const int gems = kInvestmentInstant + kInvestmentEachDay;
    addToWallet(Currency::Gem, gems);
    // payInvestmentDays measures elapsed time from this stamp, so it is set together with the
    // purchase.
    MyUtils::SetTimeNow(PrefsKeys::investment);
    // Counts only the payments after the first, so it starts at 0 although one day's part has just
    // been paid.
    prefs().setInt(PrefsKeys::InvestmentDay, 0);
    prefs().setInt(PrefsKeys::BuyInvestment, 1);
    return gems;
}

int payInvestmentDays() {
    if (!investmentBought()) return 0;
    // Seconds since the stamp, which the division by 86400 below turns into days.
    const int64_t elapsed = MyUtils::GetTimeFromNow(PrefsKeys::investment).count();
    if (elapsed < 0) {
        // The clock was set back: nothing is owed, and the count starts again from now
        // rather than waiting for the old stamp to come round.
        MyUtils::SetTimeNow(PrefsKeys::investment);
        return 0;
    }
    // Whole days only: 200000 seconds are 2 days, and the other 27200 seconds stay in the stamp
    // for the next call.
    const int64_t days = elapsed / 86400;
    if (days < 1) return 0;
    // Holding the stored count to 0..6 keeps the remaining days from going negative or above
    // kInvestmentDays, whatever number the preferences contain.
    const int counted = std::clamp(prefs().getInt(PrefsKeys::InvestmentDay), 0, kInvestmentDays);
    // With 4 days counted and 5 gone by, min(5, 6 - 4) pays 2 days, or 100 gems. The minimum is
    // taken in 64 bits, so a very long absence is cut down before the narrowing cast.
    const int paidDays = static_cast<int>(std::min<int64_t>(days, kInvestmentDays - counted));
    // The stamp moves on by whole days, so the part of a day already waited is kept.
    LocalTime then;
    // Moves by all the days gone by, not just the paid ones. A stamp that cannot be parsed has
    // nothing to add days to, so the count restarts from now.
    if (parseTimestamp(prefs().getString(PrefsKeys::investment, PrefsKeys::kEmptyTimestamp), then))
        prefs().setString(PrefsKeys::investment, formatTimestamp(toLocalTime(fromLocalTime(then) + days * 86400)));
    else
        MyUtils::SetTimeNow(PrefsKeys::investment);
    // Stamp and count are both updated before the wallet is paid, so a repeated call sees less
    // than a day gone by and returns 0.
    prefs().setInt(PrefsKeys::InvestmentDay, counted + paidDays);
    if (paidDays <= 0) return 0;
    const int gems = paidDays * kInvestmentEachDay;
    addToWallet(Currency::Gem, gems);
    return gems;
}

}  // namespace fb
