// The shop's rules on real files and the shipped tables: a hero is unlocked once, only
// after its price was paid; an item purchase is one entry for one charge or nothing; the
// booster ticks stop at three; each offer grants once, its contents and flag together;
// the investment never pays more than it advertises.
#include <gtest/gtest.h>

#include <memory>

#include "DataTestSupport.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/hero/DataControl.h"
#include "data/hero/Offers.h"
#include "data/hero/ShopRules.h"
#include "data/item/BagSpace.h"
#include "data/wallet/DataCoin.h"
#include "data/wallet/Wallet.h"
#include "platform/base/Clock.h"
#include "platform/scene/World.h"

namespace fb::test {

class ShopRules : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Clock::setGlobal(clock);
        dc = &world.createObject("DataControl").addComponent<DataControl>();
    }
    void TearDown() override {
        Clock::setGlobal(nullptr);
        DataTest::TearDown();
    }
    void setWallet(int64_t coin, int64_t gem) {
        ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataCoin, DataCoin(coin, gem), false, kSentinelPassword));
    }
    DataItem2 bag() {
        DataItem2 b;
        EXPECT_TRUE(loadBag(b));
        return b;
    }
    bool unlocked(HeroType t) {
        HeroInfo2 h;
        EXPECT_TRUE(loadHeroFile(dc->FindHero(t)->fileDataHero, h));
        return h.isUnlock;
    }
    int64_t coins() { return walletBalance(Currency::Coin); }
    int64_t gems() { return walletBalance(Currency::Gem); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    World world;
    DataControl* dc = nullptr;
};

// Coins or gems, enough, short or refused: the balance and the hero file change exactly
// once or not at all, and the hero taken into levels stays the same.
TEST_F(ShopRules, UnlockTable) {
    struct Case {
        const char* what;
        Currency currency;
        int64_t coin, gem;
        int missions;    // campaign missions open
        bool gemFree;    // the hero has no gem price
        BuyOutcome outcome;
        int64_t coinAfter, gemAfter;
    };
    const Case cases[] = {
        {"coins, enough", Currency::Coin, 25000, 0, 10, false, BuyOutcome::Done, 5000, 0},
        {"coins, short", Currency::Coin, 19999, 0, 10, false, BuyOutcome::Short, 19999, 0},
        {"coins, mission not open", Currency::Coin, 25000, 0, 9, false, BuyOutcome::Locked, 25000, 0},
        {"gems, enough", Currency::Gem, 0, 250, 1, false, BuyOutcome::Done, 0, 50},
        {"gems, short", Currency::Gem, 0, 199, 1, false, BuyOutcome::Short, 0, 199},
        {"gems, not sold for gems", Currency::Gem, 0, 500, 1, true, BuyOutcome::Refused, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences::global().deleteAll();
        HeroInfo2 locked;
        ASSERT_TRUE(saveHeroFile("DataPlayer2.json", locked));
        setWallet(c.coin, c.gem);
        HeroInfo hero = *dc->FindHero(HeroType::Player2);
        if (c.gemFree) hero.gem = 0;
        EXPECT_EQ(unlockHero(hero, c.currency, c.missions), c.outcome);
        EXPECT_EQ(coins(), c.coinAfter);
        EXPECT_EQ(gems(), c.gemAfter);
        const bool done = c.outcome == BuyOutcome::Done;
        EXPECT_EQ(unlocked(HeroType::Player2), done);
        // A second purchase of an unlocked hero charges nothing.
        if (done) {
            EXPECT_EQ(unlockHero(hero, c.currency, c.missions), BuyOutcome::Owned);
            EXPECT_EQ(coins(), c.coinAfter);
            EXPECT_EQ(gems(), c.gemAfter);
        }
        EXPECT_EQ(Preferences::global().getInt(PrefsKeys::DataHeroEquip, 1), 1) << "unlocking never makes it active";
    }
    std::vector<HeroType> open = unlockedHeroes(dc->dataHero);
    EXPECT_EQ(open, (std::vector<HeroType>{HeroType::Player1}));
}

// Coins or gems, enough or short, room in the tab or none: one level-1 entry for one
// charge, or nothing at all.
TEST_F(ShopRules, PurchaseTable) {
    const std::vector<ItemInfo> swords = shopItems(dc->dataItem, 0, HeroType::Player1);
    ASSERT_FALSE(swords.empty());
    const ItemInfo& item = swords[1];  // a rare sword
    struct Case {
        const char* what;
        Currency currency;
        bool enough;
        bool full;
        BuyOutcome outcome;
    };
    const Case cases[] = {
        {"coins, room", Currency::Coin, true, false, BuyOutcome::Done},
        {"coins, short", Currency::Coin, false, false, BuyOutcome::Short},
        {"coins, bag full", Currency::Coin, true, true, BuyOutcome::BagFull},
        {"coins, short and full", Currency::Coin, false, true, BuyOutcome::BagFull},
        {"gems, room", Currency::Gem, true, false, BuyOutcome::Done},
        {"gems, short", Currency::Gem, false, false, BuyOutcome::Short},
        {"gems, bag full", Currency::Gem, true, true, BuyOutcome::BagFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataItem2 start;
        if (c.full)
            for (int i = 0; i < usableBagSlots(0); ++i) start.Add(2, TypeItem::WeaponSwood, TypeItemDetail::Normal);
        ASSERT_TRUE(saveBag(start));
        const int64_t price = itemPrice(item, c.currency);
        const int64_t balance = c.enough ? price + 7 : price - 1;
        setWallet(c.currency == Currency::Coin ? balance : 0, c.currency == Currency::Gem ? balance : 0);
        EXPECT_EQ(buyShopItem(item, c.currency), c.outcome);
        const DataItem2 after = bag();
        const bool done = c.outcome == BuyOutcome::Done;
        EXPECT_EQ(after.listData.size(), start.listData.size() + (done ? 1 : 0));
        EXPECT_EQ(walletBalance(c.currency), done ? 7 : balance);
        if (done) {
            const DataItemInfo2& e = after.listData.back();
            EXPECT_EQ(e.id2, item.id);
            EXPECT_EQ(e.typeItem, TypeItem::WeaponSwood);
            EXPECT_EQ(e.typeItemDetail, TypeItemDetail::Rare);
            EXPECT_EQ(e.level, 1);
        }
    }
}

TEST_F(ShopRules, EachHeroSeesOnlyItsOwnWeapons) {
    const std::vector<ItemInfo> bows = shopItems(dc->dataItem, 0, HeroType::Player3);
    ASSERT_FALSE(bows.empty());
    for (const ItemInfo& i : bows) EXPECT_EQ(i.typeItem, TypeItem::WeaponBow);
    EXPECT_EQ(bows.size() % 3, 0u) << "every rarity of every bow family";
    for (const ItemInfo& i : shopItems(dc->dataItem, 1, HeroType::Player3)) EXPECT_EQ(i.typeItem, TypeItem::Skin);
    for (const ItemInfo& i : shopItems(dc->dataItem, 2, HeroType::Player3)) EXPECT_EQ(i.typeItem, TypeItem::Crytal);
    EXPECT_TRUE(shopItems(dc->dataItem, 3, HeroType::Player3).empty());
}

// Three boosters at most are ticked; a fourth is refused; counts never go below 0.
TEST_F(ShopRules, AFourthBoosterTickIsRefused) {
    const DataItem& c = dc->dataItem;
    ASSERT_GE(c.listSkillItem.size(), 4u);
    for (int id = 0; id < 4; ++id) SetCountBosster(id, 2);
    EXPECT_EQ(toggleBoosterTick(c, 5), BuyOutcome::Refused) << "none owned";
    for (int id = 0; id < 3; ++id) EXPECT_EQ(toggleBoosterTick(c, id), BuyOutcome::Done);
    EXPECT_EQ(toggleBoosterTick(c, 3), BuyOutcome::Refused);
    EXPECT_FALSE(isBoosterTicked(3));
    EXPECT_EQ(countTickedBoosters(c), 3);
    EXPECT_EQ(toggleBoosterTick(c, 1), BuyOutcome::Done);  // a ticked one unticks
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::SkillUse(1)), 1);
    EXPECT_EQ(toggleBoosterTick(c, 3), BuyOutcome::Done);
    EXPECT_EQ(countTickedBoosters(c), 3);

    SetCountBosster(0, -5);
    EXPECT_EQ(boosterCount(0), 0);
    setWallet(0, c.listSkillItem[0].coin);
    EXPECT_EQ(buyBooster(c.listSkillItem[0]), BuyOutcome::Done);
    EXPECT_EQ(boosterCount(0), 1);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(buyBooster(c.listSkillItem[0]), BuyOutcome::Short);
    EXPECT_EQ(boosterCount(0), 1);
    EXPECT_TRUE(takeFreeVideoBooster(2));
    EXPECT_FALSE(takeFreeVideoBooster(2)) << "one free video booster per kind";
    EXPECT_EQ(boosterCount(2), 3);
}

TEST_F(ShopRules, CoinsForGems) {
    setWallet(10, 100);
    EXPECT_EQ(buyCoinsForGems(90, 5000), BuyOutcome::Done);
    EXPECT_EQ(coins(), 5010);
    EXPECT_EQ(gems(), 10);
    EXPECT_EQ(buyCoinsForGems(90, 5000), BuyOutcome::Short);
    EXPECT_EQ(coins(), 5010);
}

// Each offer grants once: its contents and its flag together.
TEST_F(ShopRules, OfferTable) {
    const IAPPackageDataInfo pack{"Test Pack", {{TypeIAPPackage::coin, 300, 0}, {TypeIAPPackage::bosster, 4, 2},
                                                {TypeIAPPackage::doubleExp, 0, 0}}, 199};
    struct Case {
        const char* what;
        std::function<bool()> grant;
        std::function<bool()> flag;
        int64_t coins, gems;
        size_t items;
        int boosters2;  // boosters of kind 2 afterwards
    };
    const Case cases[] = {
        {"starter pack", [&] { return grantStarterPack(dc->dataItem); }, starterPackBought, 5000, 30, 3, 0},
        {"christmas", [&] { return grantChristmas(dc->dataItem); }, christmasBought, 5000, 50, 0, 10},
        {"package", [&] { return grantPackage(pack); }, [&] { return packageBought(pack.namePack); }, 300, 0, 0, 4},
        {"investment", [] { return grantInvestment() > 0; }, investmentBought, 0, 150, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences::global().deleteAll();
        setWallet(0, 0);
        ASSERT_TRUE(saveBag(DataItem2{}));
        EXPECT_FALSE(c.flag());
        EXPECT_TRUE(c.grant());
        EXPECT_TRUE(c.flag());
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(gems(), c.gems);
        EXPECT_EQ(bag().listData.size(), c.items);
        EXPECT_EQ(boosterCount(2), c.boosters2);
        EXPECT_FALSE(c.grant()) << "granted once";
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(gems(), c.gems);
        EXPECT_EQ(bag().listData.size(), c.items);
    }
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::BuyDoubleExp), 0) << "the investment, last, doubles nothing";
}

// However the days go by, the investment pays 150 and then 50 per newly counted day, six
// at most: never more than the advertised 450. A clock set back pays nothing and does not
// lock the offer out.
TEST_F(ShopRules, InvestmentNeverPaysMoreThanAdvertised) {
    struct Case {
        const char* what;
        std::vector<int64_t> steps;  // seconds the clock moves before each menu start
        int64_t gems;
    };
    const int64_t day = 86400;
    const Case cases[] = {
        {"every day", {day, day, day, day, day, day, day, day}, 450},
        {"every day and a bit", {day + 5, day + 5, day + 5}, 300},
        {"three-day gaps", {3 * day, 3 * day, 3 * day}, 450},
        {"a ten-day gap", {10 * day}, 450},
        {"half days", {day / 2, day / 2, day / 2, day / 2}, 250},
        {"the clock set back, then on", {-5 * day, day, day}, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences::global().deleteAll();
        setWallet(0, 0);
        clock->set(1767225600);
        ASSERT_EQ(grantInvestment(), 150);
        for (int64_t s : c.steps) {
            clock->advance(s);
            payInvestmentDays();
            EXPECT_LE(gems(), kInvestmentTotal);
        }
        EXPECT_EQ(gems(), c.gems);
        EXPECT_LE(Preferences::global().getInt(PrefsKeys::InvestmentDay), kInvestmentDays);
    }
}

// The content check refuses a package content that would pay nothing, a name two packages
// share, a missing price and an unknown booster.
TEST_F(ShopRules, PackageContentsThatPayNothingAreRefused) {
    IAPPackageData bad{{{"Odd", {{TypeIAPPackage::item, 3, 0}}, 99}, {"Odd", {{TypeIAPPackage::bosster, 1, 42}}, 0}}};
    const auto problems = packageProblems(bad, dc->dataItem);
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].field, "packageDataInfos[0].packageInfos[0]");
    EXPECT_NE(problems[0].message.find("pays nothing"), std::string::npos);
}

}  // namespace fb::test
