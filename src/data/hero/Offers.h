// The one-time offers: the starter pack, the Christmas pack, the investment and the named
// packages (resource "tables/IAPPackageData"). Each grant pays its contents and sets its
// one-time flag in the same call, so a paid offer is never lost by closing what follows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "platform/store/Record.h"

namespace fb {

// What a package content is.
enum class TypeIAPPackage : int32_t { coin = 0, gem = 1, item = 2, bosster = 3, doubleCoin = 4, doubleExp = 5 };

struct IAPPackageItemInfo {
    TypeIAPPackage typeDailyGift = TypeIAPPackage::coin;
    int value = 0;  // the amount
    int id = 0;     // the booster kind of a booster content
};
FB_RECORD(IAPPackageItemInfo, typeDailyGift, value, id)

struct IAPPackageDataInfo {
    std::string namePack;  // shown, and the prefix of its flag ("<namePack>buy")
    std::vector<IAPPackageItemInfo> packageInfos;
    int priceCents = 0;    // the store price
};
FB_RECORD(IAPPackageDataInfo, namePack, packageInfos, priceCents)

struct IAPPackageData {
    std::vector<IAPPackageDataInfo> packageDataInfos;
};
FB_RECORD(IAPPackageData, packageDataInfos)

inline constexpr const char* kIAPPackageDataResource = "tables/IAPPackageData";

// What the content check finds wrong with the packages ("packageDataInfos[1].packageInfos[0]:
// an item content pays nothing" ...); empty when sound.
struct PackageProblem {
    std::string field;
    std::string message;
};
std::vector<PackageProblem> packageProblems(const IAPPackageData& data, const DataItem& catalogue);

// ---- Contents

inline constexpr int64_t kStarterPackCoins = 5000, kStarterPackGems = 30;
inline constexpr int kStarterPackItems[] = {1, 1001, 2001};  // one rare copy each
inline constexpr int64_t kChristmasCoins = 5000, kChristmasGems = 50;
inline constexpr int kChristmasBoostersEach = 10;             // of every booster kind
inline constexpr int kInvestmentInstant = 100, kInvestmentEachDay = 50, kInvestmentTotal = 450;
inline constexpr int kInvestmentDays = 6;                    // daily payments after the first

// ---- Flags

bool starterPackBought();
bool christmasBought();
bool investmentBought();
bool packageBought(const std::string& namePack);

// ---- Grants (each false, changing nothing, when already granted)

// 5000 coins, 30 gems, rare items 1, 1001 and 2001; sets "DATASTARTERPACK".
bool grantStarterPack(const DataItem& catalogue);
// 5000 coins, 50 gems, ten of each booster; sets "BuyChristmas".
bool grantChristmas(const DataItem& catalogue);
// The package's coins, gems, boosters and doublings; sets "<namePack>buy".
bool grantPackage(const IAPPackageDataInfo& pack);
// The investment's first part (instant + one day) and its stamp; sets "BuyInvestment".
// Returns the gems paid (0 when already owned).
int grantInvestment();
// The investment's daily part: kInvestmentEachDay for each whole day newly gone by since
// the stamp, kInvestmentDays at most in all; the stamp moves on by the days counted. A
// clock set back pays nothing and restarts the count from now. Returns the gems paid.
int payInvestmentDays();

}  // namespace fb
