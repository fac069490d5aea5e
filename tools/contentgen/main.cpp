// fiveblades-contentgen [OUT_DIR]: writes every generated content file (the level
// files, the tables, the drop table and the shipped save-file seeds) into OUT_DIR,
// by default the source tree's content/ folder. The output depends on nothing but
// this program, so running it again reproduces the committed files byte for byte.
#include <iostream>

#include "Curve.h"
#include "Enemies.h"
#include "HeroTunables.h"
#include "data/hero/GameTables.h"
#include "data/hero/Offers.h"
#include "data/item/Bag.h"
#include "data/map/DataListMap.h"
#include "data/map/LevelFiles.h"
#include "data/wallet/DataCoin.h"
#include "Heroes.h"
#include "Items.h"
#include "Levels.h"
#include "Rewards.h"
#include "Writer.h"

using namespace fb;
using namespace fb::contentgen;

namespace {

inline constexpr int kStartCoins = 1000;

// Builds the starting campaign state: the second argument is 1 for the first map and for the first
// level of that map, and 0 for all the others.
DataListMap makeCampaign() {
    DataListMap campaign;
    for (int m = 0; m < kMapCount; ++m) {
        std::vector<DataLevel> levels;
        for (int l = 0; l < kLevelsPerMap; ++l) levels.emplace_back(l, m == 0 && l == 0 ? 1 : 0);
        // Names count from 1 while the loop counts from 0, so m = 0 gives "Map1". The levels are
        // moved because the vector is rebuilt in the next round.
        campaign.listStage.emplace_back("Map" + std::to_string(m + 1), m == 0 ? 1 : 0, std::move(levels));
    }
    return campaign;
}

// The shop's packages: coins, gems, boosters and the doublings, each bought once.
IAPPackageData makePackages() {
    using T = TypeIAPPackage;
    // An entry reads type, amount, id: {bosster, 5, 1} is five of booster 1. The doublings have no
    // amount, so both numbers stay 0.
    IAPPackageData d;
    d.packageDataInfos.push_back({"Warrior Pack", {{T::coin, 20000, 0}, {T::gem, 200, 0}, {T::bosster, 5, 1}}, 999});
    d.packageDataInfos.push_back({"Double Pack", {{T::doubleCoin, 0, 0}, {T::doubleExp, 0, 0}, {T::gem, 100, 0}}, 1999});
    return d;
}

}  // namespace

// Exits with 0 when all files were written, 1 when at least one write failed and 2 on a bad
// command line.
int main(int argc, char** argv) {
    // An argument with a leading dash is refused, so a mistyped option, or "--help", does not
    // become an output folder of that name.
    if (argc > 2 || (argc == 2 && std::string(argv[1]).starts_with("-"))) {
        std::cerr << "usage: fiveblades-contentgen [OUT_DIR]\n";
        return 2;
    }
    // FB_SOURCE_DIR is a macro that the build has to define.
    const std::filesystem::path out = argc == 2 ? argv[1] : std::filesystem::path(FB_SOURCE_DIR) / "content";
    bool ok = true;
    // writeText stands before `&& ok` on purpose: the other way round, the first failure would
    // short-circuit all later writes. This way one run tries every file and reports each failure,
    // and `ok` stays false once it is false.
    auto put = [&](const std::string& rel, const std::string& text) { ok = writeText(out, rel, text) && ok; };

    for (int m = 0; m < kMapCount; ++m)
        for (int l = 0; l < kLevelsPerMap; ++l)
            put(levelFileName(campaignLevelNumber(m, l)), recordText(makeCampaignLevel(m, l), Layout::Indented));
    put(levelFileName(kTutorialLevel), recordText(makeTutorialLevel(), Layout::Indented));

    // Kept in a variable because the seed loop at the end names its files after these same heroes.
    const HeroesData roster = makeRoster();
    // The resource constants carry no extension, so ".json" is added here and in the lines below.
    put(std::string(TablePaths::HeroesData) + ".json", recordText(roster, Layout::Indented));
    put(std::string(TablePaths::NextExp) + ".json", recordText(makeExpCurve(), Layout::Indented));
    put(std::string(TablePaths::DataItem) + ".json", recordText(makeCatalogue(), Layout::Indented));
    put(std::string(TablePaths::ItemInfoUpgrade) + ".json", recordText(makeUpgradeTables(), Layout::Indented));
    put(std::string(TablePaths::DataItemDrop) + ".json", recordText(makeDropTable(), Layout::Indented));
    put(std::string(kEnemiesDataResource) + ".json", recordText(makeEnemiesTable(), Layout::Indented));
    put(std::string(kHeroesTunablesResource) + ".json", recordText(makeHeroesTunables(), Layout::Indented));
    put(std::string(RewardTablePaths::DataDailyGift) + ".json", recordText(makeDailyGift(), Layout::Indented));
    put(std::string(RewardTablePaths::AchieData) + ".json", recordText(makeAchievements(), Layout::Indented));
    put(std::string(RewardTablePaths::DataDailyQuest) + ".json", recordText(makeDailyQuests(), Layout::Indented));
    put(std::string(RewardTablePaths::DataFreeReward) + ".json", recordText(makeFreeRewards(), Layout::Indented));
    put(std::string(RewardTablePaths::GiftCodes) + ".json", recordText(makeGiftCodes(), Layout::Indented));
    put(std::string(kIAPPackageDataResource) + ".json", recordText(makePackages(), Layout::Indented));

    // From here on come the save-file seeds, in the compact layout and under "Data/".
    put("Data/DataMap.json", recordText(makeCampaign(), Layout::Compact));
    put("Data/DataCoin.json", recordText(DataCoin(kStartCoins), Layout::Compact));
    put("Data/DataItem.json", recordText(DataItem2{}, Layout::Compact));
    for (const HeroInfo& h : roster.listHeroes) {
        // Relies on the name ending in a five-character extension: a name of 12 characters keeps
        // its first 7. Any other ending would be cut off just the same.
        std::string seed = h.fileDataHero.substr(0, h.fileDataHero.size() - 5);  // without ".json"
        put("Data/" + seed + ".json", recordText(makeHeroDefault(h.heroType), Layout::Compact));
    }
    // Files that succeeded stay on disk even when the run ends with 1.
    if (!ok) return 1;
    std::cout << "content written to " << out.string() << "\n";
    return 0;
}
