// The equipment operations on real files and the shipped tables: the bag keeps what does
// not fit, a sale never takes a worn item and pays exactly what it removed, upgrades and
// skills are always paid (or the tutorial's one free upgrade), bag slots stay in the grid.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/hero/Armory.h"
#include "data/hero/DataControl.h"
#include "data/item/BagSpace.h"
#include "data/wallet/DataCoin.h"
#include "data/wallet/Wallet.h"
#include "platform/scene/World.h"

namespace fb::test {

class Armory : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        dc = &world.createObject("DataControl").addComponent<DataControl>();
    }
    void setWallet(int64_t coin, int64_t gem) {
        ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataCoin, DataCoin(coin, gem), false, kSentinelPassword));
    }
    DataItem2 bag() {
        DataItem2 b;
        EXPECT_TRUE(loadBag(b));
        return b;
    }
    void saveBag(const DataItem2& b) { ASSERT_TRUE(fb::saveBag(b)); }
    HeroInfo& hero(HeroType t) { return *dc->FindHero(t); }

    World world;
    DataControl* dc = nullptr;
};

// A 16th weapon in a tab of 15 slots stays in the bag, hidden, however often the bag is
// counted or shown, and shows once slots are bought.
TEST_F(Armory, ASixteenthWeaponSurvivesAndShowsAfterBuyingSlots) {
    DataItem2 b;
    for (int i = 0; i < 16; ++i) b.Add(1 + i % 8, TypeItem::WeaponSwood, TypeItemDetail::Normal);
    saveBag(b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(freeBagSlots(bag(), 0), 0);
        EXPECT_TRUE(isBagFull(bag()));
        EXPECT_EQ(shownBagEntries(bag(), 0).size(), 15u);
    }
    EXPECT_EQ(bag().listData.size(), 16u);
    setWallet(0, 29);
    EXPECT_EQ(buyBagSlots(0), UpgradeOutcome::Done);
    auto shown = shownBagEntries(bag(), 0);
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.back().id, 16);
    EXPECT_EQ(freeBagSlots(bag(), 0), 4);
}

// Slots: 15 → 20 in the bought tab only; gems short; a grid with no locked slot.
TEST_F(Armory, BagSlotTable) {
    struct Case {
        const char* what;
        int slotsBefore;  // "DataSlot1" before (-1: never set)
        int64_t gems;
        UpgradeOutcome outcome;
        int slotsAfter;
        int64_t gemsAfter;
    };
    const Case cases[] = {
        {"a fresh bag", -1, 30, UpgradeOutcome::Done, 20, 1},
        {"gems short", -1, 28, UpgradeOutcome::Short, 15, 28},
        {"the last five", 40, 29, UpgradeOutcome::Done, 45, 0},
        {"beyond the grid, stored by an old game", 43, 29, UpgradeOutcome::Done, 45, 0},
        {"the grid full", 45, 100, UpgradeOutcome::AtMax, 45, 100},
    };
    for (const Case& c : cases) {
        Preferences::global().deleteAll();
        if (c.slotsBefore >= 0) Preferences::global().setInt(PrefsKeys::DataSlot(1), c.slotsBefore);
        setWallet(0, c.gems);
        EXPECT_EQ(buyBagSlots(1), c.outcome) << c.what;
        EXPECT_EQ(usableBagSlots(1), c.slotsAfter) << c.what;
        EXPECT_EQ(usableBagSlots(0), 15) << c.what;
        EXPECT_EQ(usableBagSlots(2), 15) << c.what;
        EXPECT_EQ(walletBalance(Currency::Gem), c.gemsAfter) << c.what;
    }
}

// Single, multi, worn by this hero, worn by another hero: what is paid and what stays,
// read back from the files.
TEST_F(Armory, SaleTable) {
    struct Case {
        const char* what;
        std::vector<int> sell;
        std::vector<int> remaining;
    };
    // 1: sword (worn by Player1), 2: sword, 3: armour (worn by Player2), 4: crystal.
    const Case cases[] = {
        {"single", {2}, {1, 3, 4}},
        {"multi", {2, 4}, {1, 3}},
        {"worn by this hero", {1}, {1, 2, 3, 4}},
        {"worn by another hero", {3, 4}, {1, 2, 3}},
        {"the same id twice", {2, 2}, {1, 3, 4}},
        {"missing", {9}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        DataItem2 b;
        b.Add(2, TypeItem::WeaponSwood, TypeItemDetail::Rare);
        b.Add(3, TypeItem::WeaponSwood, TypeItemDetail::Normal).level = 4;
        b.Add(1001, TypeItem::Skin, TypeItemDetail::Legendary);
        b.Add(2001, TypeItem::Crytal, TypeItemDetail::Normal);
        saveBag(b);
        ASSERT_TRUE(hero(HeroType::Player1).LoadHeroInfo2());
        ASSERT_TRUE(wearItem(hero(HeroType::Player1), 1));
        ASSERT_TRUE(hero(HeroType::Player2).LoadHeroInfo2());
        ASSERT_TRUE(wearItem(hero(HeroType::Player2), 3));
        setWallet(100, 0);
        int64_t expected = 0;
        for (const DataItemInfo2& e : b.listData)
            if (std::find(c.remaining.begin(), c.remaining.end(), e.id) == c.remaining.end())
                expected += dc->GetSellItem(e.id2, e.typeItemDetail, e.level);
        EXPECT_EQ(salePrice(c.sell, *dc), expected) << c.what;  // what the confirmation shows
        SaleResult r = sellItems(c.sell, *dc);
        EXPECT_EQ(r.coins, expected) << c.what;
        EXPECT_EQ(walletBalance(Currency::Coin), 100 + expected) << c.what;
        std::vector<int> left;
        for (const DataItemInfo2& e : bag().listData) left.push_back(e.id);
        EXPECT_EQ(left, c.remaining) << c.what;
        EXPECT_EQ(heroWearing(1, dc->dataHero), HeroType::Player1) << c.what;
        EXPECT_EQ(heroWearing(3, dc->dataHero), HeroType::Player2) << c.what;
        // Selling again pays nothing more.
        sellItems(c.sell, *dc);
        EXPECT_EQ(walletBalance(Currency::Coin), 100 + expected) << c.what;
    }
}

// Item upgrades: the table's price, a price of 0 charged as 500 (499 coins are short), the
// last level, a missing entry, and the tutorial's free upgrade exactly once.
TEST_F(Armory, UpgradeTable) {
    ItemInfoUpgrade table = dc->dataItemUpgrade;
    table.weaponUpgrade[0].itemUpgrades.coin[2] = 0;  // a level priced 0
    struct Case {
        const char* what;
        int level;
        int64_t coins;
        int intro;  // "IntroStart"
        UpgradeOutcome outcome;
        int levelAfter;
        int64_t coinsAfter;
    };
    const int max = maxItemLevel(table, TypeItem::WeaponSwood, TypeItemDetail::Normal);
    ASSERT_EQ(max, 10);
    const int64_t price1 = table.weaponUpgrade[0].itemUpgrades.coin[1];
    const Case cases[] = {
        {"paid", 1, 1000, 3, UpgradeOutcome::Done, 2, 1000 - price1},
        {"short", 1, price1 - 1, 3, UpgradeOutcome::Short, 1, price1 - 1},
        {"cost 0 with 499", 2, 499, 3, UpgradeOutcome::Short, 2, 499},
        {"cost 0 with 500", 2, 500, 3, UpgradeOutcome::Done, 3, 0},
        {"at max", max, 100000, 3, UpgradeOutcome::AtMax, max, 100000},
        {"tutorial", 1, 0, 2, UpgradeOutcome::Done, 2, 0},
    };
    for (const Case& c : cases) {
        Preferences::global().deleteAll();
        Preferences::global().setInt(PrefsKeys::IntroStart, c.intro);
        DataItem2 b;
        b.Add(1, TypeItem::WeaponSwood, TypeItemDetail::Normal).level = c.level;
        saveBag(b);
        setWallet(c.coins, 0);
        EXPECT_EQ(upgradeItem(1, table), c.outcome) << c.what;
        EXPECT_EQ(bag().listData[0].level, c.levelAfter) << c.what;
        EXPECT_EQ(walletBalance(Currency::Coin), c.coinsAfter) << c.what;
    }
    // The tutorial's upgrade was free once; the next one costs its price.
    setWallet(0, 0);
    EXPECT_FALSE(freeUpgradeAvailable());
    EXPECT_EQ(upgradeItem(1, table), UpgradeOutcome::Short);
    EXPECT_EQ(bag().listData[0].level, 2);
    EXPECT_EQ(upgradeItem(7, table), UpgradeOutcome::Missing);
}

// Skill upgrades: the next level's price, 0 charged as 500, short, at the last level.
TEST_F(Armory, SkillUpgradeTable) {
    HeroInfo& h = hero(HeroType::Player1);
    Skill& skill = h.dataSkill.listSkill[0];
    const int levels = static_cast<int>(skill.dataLevel.size());
    skill.dataLevel[2].coin = 0;  // a level priced 0
    const std::string key = skillLevelKey(HeroType::Player1, skill.typeName);
    struct Case {
        const char* what;
        int level;
        int64_t coins;
        UpgradeOutcome outcome;
        int levelAfter;
        int64_t coinsAfter;
    };
    const int64_t price1 = skill.dataLevel[1].coin;
    const Case cases[] = {
        {"paid", 0, 2000, UpgradeOutcome::Done, 1, 2000 - price1},
        {"short", 0, price1 - 1, UpgradeOutcome::Short, 0, price1 - 1},
        {"cost 0 with 499", 1, 499, UpgradeOutcome::Short, 1, 499},
        {"cost 0 with 500", 1, 500, UpgradeOutcome::Done, 2, 0},
        {"at max", levels - 1, 100000, UpgradeOutcome::AtMax, levels - 1, 100000},
    };
    for (const Case& c : cases) {
        Preferences::global().setInt(key, c.level);
        setWallet(c.coins, 0);
        EXPECT_EQ(upgradeSkill(h, 0), c.outcome) << c.what;
        EXPECT_EQ(Preferences::global().getInt(key), c.levelAfter) << c.what;
        EXPECT_EQ(walletBalance(Currency::Coin), c.coinsAfter) << c.what;
    }
}

// Wearing follows the hero's kinds; a purchase whose delivery fails gives the cost back.
TEST_F(Armory, WearingAndSpendThenGrant) {
    DataItem2 b;
    b.Add(2, TypeItem::WeaponSwood, TypeItemDetail::Rare);
    b.Add(1001, TypeItem::Skin, TypeItemDetail::Normal);
    saveBag(b);
    EXPECT_FALSE(wearItem(hero(HeroType::Player3), 1)) << "a bow hero takes no sword";
    EXPECT_TRUE(wearItem(hero(HeroType::Player3), 2));
    EXPECT_TRUE(wearItem(hero(HeroType::Player1), 1));
    EXPECT_EQ(heroWearing(1, dc->dataHero), HeroType::Player1);
    EXPECT_TRUE(takeOffItem(hero(HeroType::Player1), 0));
    EXPECT_EQ(heroWearing(1, dc->dataHero), HeroType::None);

    setWallet(100, 0);
    EXPECT_FALSE(spendThenGrant(Currency::Coin, 60, [] { return false; }));
    EXPECT_EQ(walletBalance(Currency::Coin), 100);
    EXPECT_FALSE(spendThenGrant(Currency::Coin, -5, [] { return true; }));
    EXPECT_TRUE(spendThenGrant(Currency::Coin, 60, [] { return true; }));
    EXPECT_EQ(walletBalance(Currency::Coin), 40);
}

}  // namespace fb::test
