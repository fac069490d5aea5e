/*
 * Checks the bag, the drop tables and the item catalogue against small hand-built data. The drop
 * tests first pin down the functions that turn a draw into a kind, a rarity or a family name, then
 * run FindItemDrop, which needs both a table row and a matching catalogue entry. Where a test
 * takes a Random, the shares are set so that the asserted result is the same for every draw.
 */
#include <gtest/gtest.h>

#include "data/item/Bag.h"
#include "data/item/ItemCatalogue.h"
#include "data/item/ItemDrop.h"

namespace fb {
namespace {

// Makes one family with an entry per rarity, in the order of kRarities. The entries share id, kind
// and price, so a lookup has to tell them apart by rarity or by position.
DataItemInfo family(int id, TypeItem kind, const std::string& name) {
    DataItemInfo f{id, kind, name, {}, 0};
    for (TypeItemDetail r : kRarities) {
        ItemInfo info;
        info.id = id;
        info.typeItem = kind;
        info.typeItemDetail = r;
        info.coin = 1000;
        f.list.push_back(info);
    }
    return f;
}

TEST(Bag, NextIdFollowsTheLastEntry) {
    DataItem2 bag;
    EXPECT_EQ(bag.GetNextId(), 1);
    for (int i = 0; i < 3; ++i) bag.Add(1, TypeItem::WeaponSwood, TypeItemDetail::Normal);
    // The three adds gave ids 1 to 3. With 3 gone the last entry is 2, so the next id is 3 again:
    // a removed id can come back.
    ASSERT_TRUE(bag.Remove(3));
    EXPECT_EQ(bag.GetNextId(), 3);
    ASSERT_TRUE(bag.Remove(1));
    EXPECT_EQ(bag.GetNextId(), 3);  // the last entry's id + 1, not a free id
    EXPECT_FALSE(bag.Remove(42));
    EXPECT_EQ(bag.FindItem(42), nullptr);
}

TEST(Bag, TabsAndCounts) {
    DataItem2 bag;
    bag.Add(1, TypeItem::WeaponBow, TypeItemDetail::Rare);
    bag.Add(1001, TypeItem::Skin, TypeItemDetail::Rare);
    bag.Add(2001, TypeItem::Crytal, TypeItemDetail::Rare);
    bag.Add(2002, TypeItem::Crytal, TypeItemDetail::Normal);
    EXPECT_EQ(bag.FindItemByTab(0).size(), 1u);
    EXPECT_EQ(bag.FindItemByTab(1).size(), 1u);
    ASSERT_EQ(bag.FindItemByTab(5).size(), 2u);
    EXPECT_EQ(bag.FindItemByTab(5)[0].typeItem, TypeItem::Crytal);
    EXPECT_EQ(bag.CountWeapon() + bag.CountArmor() + bag.CountNec(), 4);
}

TEST(Drop, DrawThresholds) {
    struct Case { int draw; TypeItem kind; };
    // The shares add up and their upper ends are inclusive: with {60, 30} draws up to 60 give the
    // first kind, 61 to 90 (60 + 30) the second, and the rest the third.
    for (Case c : {Case{1, TypeItem::WeaponSwood}, Case{60, TypeItem::WeaponSwood}, Case{61, TypeItem::Skin},
                   Case{90, TypeItem::Skin}, Case{91, TypeItem::Crytal}, Case{100, TypeItem::Crytal}})
        EXPECT_EQ(dropKind(c.draw, {60, 30}), c.kind) << c.draw;
    struct Rar { int draw; TypeItemDetail rarity; };
    // The same sums for rarity: 70 + 25 = 95 is the last Rare draw, and what lies above needs no
    // share of its own to be Legendary.
    for (Rar c : {Rar{70, TypeItemDetail::Normal}, Rar{71, TypeItemDetail::Rare}, Rar{95, TypeItemDetail::Rare},
                  Rar{96, TypeItemDetail::Legendary}})
        EXPECT_EQ(dropRarity(c.draw, {70, 25}), c.rarity) << c.draw;
    struct Fam { int draw; const char* name; };
    for (Fam c : {Fam{5, "Heroic"}, Fam{10, "Heroic"}, Fam{15, "King"}, Fam{50, "Emperor"}})
        EXPECT_EQ(dropFamilyName(c.draw, {10, 20, 100}), c.name) << c.draw;
    EXPECT_EQ(dropFamilyName(50, {10, 20}), "Heroic");  // no such index
    // 95 lies past the first eight entries, so it lands on index 8.
    EXPECT_EQ(dropFamilyName(95, {1, 2, 3, 4, 5, 6, 7, 8, 100}), "Heroic");  // index above 7
    EXPECT_EQ(dropFamilyName(50, {}), "Heroic");
}

TEST(Drop, LookupsPastTheTableFindNothing) {
    DataItemDrop table;
    table.listData.resize(100);
    // A first share of 100 takes every draw, so the outcome does not hang on the seed.
    table.listData[0].typeItem = {100, 0};
    table.listData[0].typeItemDetail = {100, 0};
    table.listData[0].listIdItem = {100};
    EXPECT_NE(table.Find(0, 0), nullptr);
    // With 100 rows, (9, 9) is the last pair that has one, and (10, 0) falls just past the end.
    EXPECT_NE(table.Find(9, 9), nullptr);
    EXPECT_EQ(table.Find(10, 0), nullptr);
    EXPECT_EQ(table.Find(0, -1), nullptr);
    DataItem catalogue;
    Random rng(7);
    EXPECT_EQ(table.FindItemDrop(0, 0, catalogue, rng), nullptr);  // empty catalogue
    EXPECT_EQ(table.FindItemDrop(12, 0, catalogue, rng), nullptr);
    catalogue.list.push_back(family(1, TypeItem::WeaponSwood, "Heroic Sword"));
    catalogue.list.push_back(family(101, TypeItem::WeaponHammer, "Heroic Hammer"));
    const ItemInfo* item = table.FindItemDrop(0, 0, catalogue, rng);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->typeItemDetail, TypeItemDetail::Normal);
}

TEST(Catalogue, Lookups) {
    DataItem c;
    c.list = {family(1, TypeItem::WeaponSwood, "Heroic Sword"), family(1001, TypeItem::Skin, "King Armor")};
    c.listEffect = {{1, "stun"}};
    c.listSkillItem = {{0, "Time Control", "booster_0", "", 500}};
    c.iconBoundItem = {"f0", "f1", "f2", "f3", "f4", "f5"};
    EXPECT_EQ(c.FindItem(1001, TypeItemDetail::Rare)->typeItem, TypeItem::Skin);
    EXPECT_EQ(c.FindItem(1001, TypeItem::Crytal, TypeItemDetail::Rare), nullptr);
    EXPECT_EQ(c.FindItem(5, TypeItemDetail::Rare), nullptr);
    EXPECT_EQ(c.FindItem(1, TypeItemDetail::None), nullptr);
    EXPECT_EQ(c.FindItemByName(1, "King", 2)->typeItemDetail, TypeItemDetail::Legendary);
    // Compared by address: the result points into the catalogue's own list, so it must not be kept
    // across a change to that list.
    EXPECT_EQ(c.FindItemByName(2, "King", 0), &c.list[0].list[0]);  // fallback: first entry
    EXPECT_EQ(c.FindEffect(1), "stun");
    EXPECT_EQ(c.FindEffect(9), "None");
    EXPECT_NE(c.FindBoster(0), nullptr);
    EXPECT_EQ(c.FindBoster(6), nullptr);
    EXPECT_EQ(c.FindBoundItem(TypeDailyGift::coin, TypeItemDetail::Legendary), "f0");
    EXPECT_EQ(c.FindBoundItem(TypeDailyGift::item, TypeItemDetail::None), "f0");
    EXPECT_EQ(c.FindBoundItem(TypeDailyGift::itemAll, TypeItemDetail::Rare), "f4");
    EXPECT_EQ(c.FindBoundItem(TypeDailyGift::gem, TypeItemDetail::None), "f1");
    EXPECT_EQ(c.FindBoundItem(TypeDailyGift::bosster, TypeItemDetail::None), "f2");
    EXPECT_EQ(DataItem{}.FindBoundItem(TypeDailyGift::gem, TypeItemDetail::None), "");
    // The fallback needs a first entry to return, so an empty catalogue gives null.
    EXPECT_EQ(DataItem{}.FindItemByName(0, "King", 0), nullptr);

    Random rng(3);
    auto drawn = c.FindItem(TypeItem::WeaponSwood, 0, 0, rng);  // every draw > n + r: Legendary
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->typeItemDetail, TypeItemDetail::Legendary);
    EXPECT_EQ(c.FindItem(TypeItem::WeaponSwood, 100, 0, rng)[0]->typeItemDetail, TypeItemDetail::Normal);
}

}  // namespace
}  // namespace fb
