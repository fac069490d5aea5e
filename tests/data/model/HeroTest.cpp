/*
 * These tests cover hero progression, selling prices, upgraded stats, the wallet, and the links
 * between hero slots and the bag. The first group calls plain functions on small hand-made tables.
 * The HeroFiles group saves wallet, bag or hero files in a fresh folder, runs an operation and
 * mostly reads the result back from disk. A slot names its item by bag id, and loading a hero
 * checks its slots against the saved bag, so the bag file must be written before LoadHeroInfo2.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/save/MyUtils.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroSlots.h"
#include "data/wallet/DataCoin.h"
#include "DataTestSupport.h"
#include "platform/scene/World.h"

namespace fb {
namespace {

TEST(Progression, NextExp) {
    const std::vector<float> curve = {100, 200, 300, 400};
    // Levels count from 1, so level n reads element n - 1.
    EXPECT_EQ(GetNextExp(curve, 1), 100);
    EXPECT_EQ(GetNextExp(curve, 3), 300);
    EXPECT_EQ(GetNextExp(curve, 4), 300);  // at or past the length: second-to-last
    EXPECT_EQ(GetNextExp(curve, 99), 300);
    EXPECT_EQ(GetNextExp(curve, 0), 0);    // invalid level: no out-of-range read
    EXPECT_EQ(GetNextExp({}, 1), 0);
}

TEST(Progression, UpdateDataExpContinuesTheLastGrowth) {
    std::vector<float> curve(42, 0);
    for (int i = 0; i < 42; ++i) curve[i] = 100.0f * (i + 1);
    std::vector<float> shortCurve(curve.begin(), curve.begin() + 40);
    const std::vector<float> before = shortCurve;
    // Growth is continued from index 39 on and the last element is left alone, so a curve of 40
    // has nothing to change.
    UpdateDataExp(shortCurve);
    EXPECT_EQ(shortCurve, before);
    UpdateDataExp(curve);
    // Elements 37 and 38 are 3800 and 3900, so the next one is 3900 times their ratio, about
    // 4002.6, in place of the 4000 that was there.
    EXPECT_FLOAT_EQ(curve[39], 3900.0f * (3900.0f / 3800.0f));
    EXPECT_FLOAT_EQ(curve[41], 4200.0f);  // the last element is kept
}

TEST(Progression, SellPrice) {
    DataItem c;
    DataItemInfo f{7, TypeItem::WeaponSwood, "Heroic Sword", {}, 0};
    for (TypeItemDetail r : kRarities) {
        ItemInfo i;
        i.id = 7;
        i.typeItemDetail = r;
        i.coin = 1000;
        f.list.push_back(i);
    }
    c.list.push_back(f);
    struct Case { int id; TypeItemDetail rarity; int level; int64_t price; };
    // At a coin value of 1000 the rarities pay 5, 6 and 7.5 percent, multiplied by the level: Rare
    // at level 10 gives 60 * 10 = 600. An unknown id or a rarity without an entry pays a flat 10.
    for (Case k : {Case{7, TypeItemDetail::Normal, 1, 50}, Case{7, TypeItemDetail::Rare, 1, 60},
                   Case{7, TypeItemDetail::Legendary, 1, 75}, Case{7, TypeItemDetail::Rare, 10, 600},
                   Case{99, TypeItemDetail::Rare, 1, 10}, Case{7, TypeItemDetail::None, 1, 10}})
        EXPECT_EQ(GetSellItem(c, k.id, k.rarity, k.level), k.price) << k.id << " " << static_cast<int>(k.rarity);
    // Now an entry with rarity None does exist, so the flat 10 no longer applies, and None has no
    // percentage of its own: the price is 0.
    c.list[0].list.push_back(ItemInfo{7, 0, TypeItem::WeaponSwood, "", "", SkinPlayer::skin1, "", TypeItemDetail::None, 1000});
    EXPECT_EQ(GetSellItem(c, 7, TypeItemDetail::None, 1), 0);
}

TEST(Progression, UpgradedStats) {
    ItemInfoUpgrade t;
    // The lists hold percentages by level: the first raises damage, the second hp, the third
    // critical hit and the fourth critical rate. Level 0 adds nothing.
    ItemUpgrades row{TypeItemDetail::Normal, {{0, 35}, {0, 50}, {0, 20}, {0, 10}, {0, 100}}};
    t.weaponUpgrade = {row};
    t.armorUpgade = {row};
    t.amuletUpgrade = {row};
    ItemInfo item;
    item.typeItemDetail = TypeItemDetail::Normal;
    item.minDamage = 57.8f;
    item.minHp = 200;
    item.minCritHit = 10;
    item.minCritRate = 5;
    // The base loses its fraction before the percentage is applied: 57 * 1.35 = 76.95 gives 76,
    // while 57.8 * 1.35 would have given 78.
    EXPECT_EQ(GetDamageUpgrade(t, TypeItem::WeaponBow, item, 1), 76);
    EXPECT_EQ(GetDamageUpgrade(t, TypeItem::WeaponBow, item, 50), 76);  // past the list: last ratio
    EXPECT_EQ(GetDamageUpgrade(t, TypeItem::WeaponBow, item, 0), 57);
    EXPECT_EQ(GetDamageUpgrade(t, TypeItem::Skin, item, 1), 0);
    // The item kind decides which stats exist: weapons give damage, skins hp and crystals the
    // critical values. Asking for another stat gives 0.
    EXPECT_EQ(GetHpUpgrade(t, TypeItem::WeaponSwood, item, 1), 0);
    EXPECT_EQ(GetHpUpgrade(t, TypeItem::Skin, item, 1), 300);
    EXPECT_EQ(GetHitUpgrade(t, TypeItem::Crytal, item, 1), 12);
    // 5 raised by 10 percent is 5.5, and the fraction is dropped.
    EXPECT_EQ(GetRateUpgrade(t, TypeItem::Crytal, item, 1), 5);
    EXPECT_EQ(GetRateUpgrade(t, TypeItem::Skin, item, 1), 0);
    item.typeItemDetail = TypeItemDetail::Legendary;  // the table lacks the row: the base
    EXPECT_EQ(GetDamageUpgrade(t, TypeItem::WeaponBow, item, 1), 57);
}

// A table or catalogue with huge numbers gives the largest stat, never a wrapped one.
TEST(Progression, UpgradedStatsHoldToTheIntRange) {
    ItemInfoUpgrade t;
    t.weaponUpgrade = {ItemUpgrades{TypeItemDetail::Normal, {{2000000000}, {}, {}, {}, {}}}};
    ItemInfo item;
    item.typeItemDetail = TypeItemDetail::Normal;
    // 1e6 goes out of range through the percentage, 1e20 already by itself. The bound lies a
    // little below the int maximum because a float can't hold 2147483647 exactly.
    for (float base : {1e6f, 1e20f}) {
        item.minDamage = base;
        EXPECT_GT(GetDamageUpgrade(t, TypeItem::WeaponSwood, item, 0), 2147483000) << base;
    }
    item.minDamage = -1e20f;
    EXPECT_LT(GetDamageUpgrade(t, TypeItem::WeaponSwood, item, 0), -2147483000);
}

// Gives each file test an empty folder and fresh preferences, with the shipped content for
// DataControl to load.
class HeroFiles : public test::DataTest {};

TEST_F(HeroFiles, WalletRefusesOverspending) {
    DataControl data;  // its wallet calls touch no scene object
    ASSERT_TRUE(MyUtils::SaveData("DataCoin.json", DataCoin(99, 5), false, kSentinelPassword));
    const std::string before = test::readFile(dir.path() / "DataCoin.json");
    EXPECT_FALSE(data.SaveDataCoin(-100));
    // A refused spend must leave the saved wallet byte for byte as it was.
    EXPECT_EQ(test::readFile(dir.path() / "DataCoin.json"), before);
    ASSERT_TRUE(MyUtils::SaveData("DataCoin.json", DataCoin(100, 5), false, kSentinelPassword));
    EXPECT_TRUE(data.SaveDataCoin(-100));
    DataCoin w;
    ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", w, kSentinelPassword));
    EXPECT_EQ(w.coin, 0);
    EXPECT_TRUE(data.SaveDataGem(7));
    ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", w, kSentinelPassword));
    // The gems saved at the start survived the coin spend: 5 + 7 = 12.
    EXPECT_EQ(w.gem, 12);
}

// The spend check compares integers: near 2^24 a float compare took one coin too many
// and left -1.
TEST_F(HeroFiles, WalletSpendsAreExactBeyondFloatPrecision) {
    struct Case {
        int64_t balance, spend;
        bool accepted;
        int64_t after;
    };
    // 16777217 is 2^24 + 1, which a float rounds to 2^24; 9007199254740993 is 2^53 + 1, which even
    // a double can't hold. In the last case, adding 5 to a balance one below the maximum stops at
    // the maximum instead of overflowing.
    const Case cases[] = {
        {16777216, -16777217, false, 16777216},
        {16777216, -16777216, true, 0},
        {9007199254740993, -9007199254740994, false, 9007199254740993},
        {9007199254740993, -9007199254740993, true, 0},
        {std::numeric_limits<int64_t>::max() - 1, 5, true, std::numeric_limits<int64_t>::max()},
    };
    DataControl data;
    for (const Case& c : cases) {
        // Coins and gems start equal, so one row checks both currencies, and the wallet is written
        // anew because an accepted change alters it.
        ASSERT_TRUE(MyUtils::SaveData("DataCoin.json", DataCoin(c.balance, c.balance), false, kSentinelPassword));
        EXPECT_EQ(data.SaveDataCoin(c.spend), c.accepted) << c.balance << " " << c.spend;
        EXPECT_EQ(data.SaveDataGem(c.spend), c.accepted) << c.balance << " " << c.spend;
        EXPECT_EQ(data.GetDataCoin(true), c.after) << c.balance << " " << c.spend;
        EXPECT_EQ(data.GetDataCoin(false), c.after) << c.balance << " " << c.spend;
    }
}

TEST_F(HeroFiles, FreshWalletHoldsTheStartCoins) {
    DataCoin w;
    // The folder is empty, so loading succeeds without a file and gives the default wallet.
    ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", w, kSentinelPassword));
    EXPECT_EQ(w.coin, 1000);
}

TEST_F(HeroFiles, HeroFileWithoutSlotsHasThreeTypedEmptySlots) {
    HeroInfo2 h;
    // The text has no slots at all, so the three must come from the defaults, where a slot's index
    // equals the number of its item type.
    ASSERT_TRUE(fromJson(R"({"isUnlock":true,"currentLevel":4,"exp":2.5})", h));
    EXPECT_TRUE(h.isUnlock);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(h.slotItems[i].typeItem), i);
        EXPECT_FALSE(h.slotItems[i].isSet);
    }
}

TEST_F(HeroFiles, SellingAnEquippedItemClearsItsSlotBeforeItsIdComesBack) {
    World world;
    DataControl& dc = world.createObject("DataControl").addComponent<DataControl>();
    ASSERT_TRUE(dc.loadErrors.empty());
    DataItem2 bag;
    bag.Add(1, TypeItem::WeaponSwood, TypeItemDetail::Rare);
    const int sold = bag.Add(1001, TypeItem::Skin, TypeItemDetail::Rare).id;
    ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
    HeroInfo* hero = dc.FindHero(HeroType::Player2);
    ASSERT_NE(hero, nullptr);
    // The slot stores the bag id, not the item itself, so an id used again would point the hero at
    // a different item.
    hero->heroInfo2.SetSlot(kArmorSlot, TypeItem::Skin, true, sold);
    ASSERT_TRUE(hero->SaveDataHero(3, 10));

    // This has to clear the wearer's slot as well as remove the entry. The later load can't do it,
    // since by then the id names a skin again, which would pass as valid armour.
    ASSERT_TRUE(removeBagEntry(sold, dc.dataHero));
    // The local bag still holds the sold entry, so it is read again before something is added.
    ASSERT_TRUE(MyUtils::LoadGameData("DataItem.json", bag, kSentinelPassword));
    EXPECT_EQ(bag.Add(1001, TypeItem::Skin, TypeItemDetail::Normal).id, sold);  // the id comes back
    ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
    ASSERT_TRUE(hero->LoadHeroInfo2());
    EXPECT_FALSE(hero->heroInfo2.slotItems[kArmorSlot].isSet);
    // Clearing the slot kept the rest of the hero file, here the level saved above.
    EXPECT_EQ(hero->heroInfo2.currentLevel, 3);
}

TEST_F(HeroFiles, LoadingAHeroClearsSlotsOfMissingOrWrongEntries) {
    DataItem2 bag;
    // The first entry of an empty bag gets id 1, the id that the armour and crystal slots below
    // refer to.
    bag.Add(2001, TypeItem::Crytal, TypeItemDetail::Rare);
    HeroInfo2 h;
    h.SetSlot(kWeaponSlot, TypeItem::WeaponSwood, true, 5);  // missing
    h.SetSlot(kArmorSlot, TypeItem::Skin, true, 1);          // a crystal in the armour slot
    h.SetSlot(kCrystalSlot, TypeItem::Crytal, true, 1);      // fine
    // The return value counts the cleared slots: id 5 is not in the bag, and id 1 is a crystal,
    // which the armour slot can't take.
    EXPECT_EQ(clearMissingSlots(h, bag, HeroType::Player1), 2);
    EXPECT_TRUE(h.slotItems[kCrystalSlot].isSet);
}

// Bag ids come back after a sale, so a weapon slot may point at another hero's weapon:
// each hero's weapon slot keeps only its own weapon kind.
TEST_F(HeroFiles, AWeaponSlotKeepsOnlyTheWeaponKindItsHeroWears) {
    World world;
    DataControl& dc = world.createObject("DataControl").addComponent<DataControl>();
    struct Case {
        HeroType hero;
        TypeItem weapon;  // what bag id 1 holds
        bool kept;
    };
    const Case cases[] = {
        {HeroType::Player1, TypeItem::WeaponSwood, true},   {HeroType::Player1, TypeItem::WeaponHammer, false},
        {HeroType::Player2, TypeItem::WeaponHammer, true},  {HeroType::Player3, TypeItem::WeaponSwood, false},
        {HeroType::Player5, TypeItem::WeaponDagger, true},  {HeroType::Player4, TypeItem::WeaponDagger, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(heroTypeName(c.hero) + " " + typeItemName(c.weapon));
        DataItem2 bag;
        bag.Add(1, c.weapon, TypeItemDetail::Rare);
        ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
        HeroInfo* hero = dc.FindHero(c.hero);
        ASSERT_NE(hero, nullptr);
        // Slot and bag agree on the kind of weapon, so the hero's own kind alone decides. Saving
        // accepts a mismatch; it is LoadHeroInfo2 that drops it.
        hero->heroInfo2.SetSlot(kWeaponSlot, c.weapon, true, 1);
        ASSERT_TRUE(hero->SaveDataHero(2, 0));
        ASSERT_TRUE(hero->LoadHeroInfo2());
        EXPECT_EQ(hero->heroInfo2.slotItems[kWeaponSlot].isSet, c.kept);
        // Read into a separate object, so the check sees the file and not the hero in memory.
        HeroInfo2 onDisk;
        ASSERT_TRUE(MyUtils::LoadGameData(hero->fileDataHero, onDisk, kSentinelPassword));
        EXPECT_EQ(onDisk.slotItems[kWeaponSlot].isSet, c.kept);  // the clearing is saved
    }
}

TEST_F(HeroFiles, RosterLookups) {
    World world;
    DataControl& dc = world.createObject("DataControl").addComponent<DataControl>();
    EXPECT_EQ(DataControl::Ins(), &dc);
    // None and End are not heroes in the roster, so looking them up gives null and not a
    // neighbouring entry.
    EXPECT_EQ(dc.FindHero(HeroType::None), nullptr);
    EXPECT_EQ(dc.FindHero(HeroType::End), nullptr);
    EXPECT_FALSE(dc.GetHeroUnlock(HeroType::None));
    EXPECT_TRUE(dc.GetHeroUnlock(HeroType::Player1));  // shipped unlocked
    EXPECT_FALSE(dc.GetHeroUnlock(HeroType::Player2));
    EXPECT_EQ(dc.CountHeroUnlock(), 1);
    EXPECT_EQ(dc.FindAllHeroUnlock().size(), 1u);
    // Indexes count from 0, so Player4 is at 3, and a hero that isn't found gives -1.
    EXPECT_EQ(dc.dataHero.GetIndexHero(HeroType::Player4), 3);
    EXPECT_EQ(dc.dataHero.GetIndexHero(HeroType::None), -1);
    EXPECT_FALSE(dc.GetDoubleCoin());
    dc.SetDoubleCoin();
    EXPECT_TRUE(dc.GetDoubleCoin());
    EXPECT_NE(dc.dataItemDrop().Find(9, 9), nullptr);
}

TEST_F(HeroFiles, SkillLevelsAreClampedAndStopOneAboveTheLast) {
    DataSkillInGame s;
    s.heroType = HeroType::Player3;
    Skill skill;
    skill.typeName = 2;
    // Three levels, with indexes 0 to 2; the second number of an entry is its price in coins.
    skill.dataLevel = {DataSkillLevel({100}, 0), DataSkillLevel({120}, 500), DataSkillLevel({140}, 900)};
    s.listSkill = {skill};
    // The key joins the hero's name and the skill's number, so this is Player3 with skill 2.
    EXPECT_EQ(skillLevelKey(HeroType::Player3, 2), "SkillPlayer32");
    EXPECT_EQ(s.GetLevelSkill(0), 0);
    // Five raises from 0 stop at a stored 3. Reading clamps that to the last index, 2, so the
    // price lookup below stays inside the list.
    for (int i = 0; i < 5; ++i) s.SetLevelSkill(0);
    EXPECT_EQ(Preferences::global().getInt("SkillPlayer32"), 3);  // one above the last index
    EXPECT_EQ(s.GetLevelSkill(0), 2);
    EXPECT_TRUE(s.IsMaxLevel(0));
    EXPECT_EQ(s.GetDataLevel(0)->coin, 900);
    EXPECT_EQ(s.GetDataLevel(1), nullptr);  // no such skill
    EXPECT_EQ(s.GetLevelSkill(-1), 0);
    // A negative stored level is read as 0, so it can't index before the list.
    Preferences::global().setInt("SkillPlayer32", -4);
    EXPECT_EQ(s.GetLevelSkill(0), 0);
    EXPECT_FALSE(s.IsMaxLevel(0));
}

}  // namespace
}  // namespace fb
