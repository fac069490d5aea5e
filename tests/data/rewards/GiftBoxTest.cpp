// The gift box calendar: it shares the daily gift's days, pays at the claim, draws items
// by its chances.
#include "RewardsFixture.h"
#include "data/rewards/DailyGift.h"
#include "data/rewards/GiftBox.h"

namespace fb::test {

// Runs the gift box on a made-up calendar of 15 days, each paying 100 coins except the second. The
// setup prepares the daily gift keys before the roll, because the box has no day of its own and
// claims whichever day the daily gift has open.
class GiftBoxTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        days.assign(15, GiftBoxDay{TypeDailyGift::coin, 100});
        // Index 1 is day 2. The last two numbers are the legendary and the rare chance in percent,
        // so 0 and 100 make the drawn rarity certain.
        days[1] = {TypeDailyGift::item, 1, TypeItem::Crytal, 0, 100};  // always rare
        prepareDailyGift();  // the menu's first load
        rollDailyGift();
    }
    std::vector<GiftBoxDay> days;
    // The fixed seed repeats the same draws on each run, so the counted share of legendary items
    // does not vary.
    Random rng{7};
};

TEST_F(GiftBoxTest, AClaimPaysAtOnceAndTakesTheDayFromBothCalendars) {
    GiftBoxClaim c = claimGiftBox(days, dc->dataItem, rng);
    ASSERT_TRUE(c.paid);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(onDisk(PrefsKeys::DataDayGiftClame(0)), 2);
    EXPECT_FALSE(claimGiftBox(days, dc->dataItem, rng).paid);
    const DataDailyGift gifts = table<DataDailyGift>(RewardTablePaths::DataDailyGift);
    EXPECT_FALSE(claimDailyGift(gifts, dc->dataItem).paid) << "the day is claimed in the daily gift too";
    EXPECT_EQ(coins(), 100);

    // The shared roll opens day 2: an item day.
    hours(23);
    ASSERT_TRUE(rollDailyGift());
    c = claimGiftBox(days, dc->dataItem, rng);
    ASSERT_TRUE(c.paid);
    ASSERT_EQ(bag().listData.size(), 1u);
    EXPECT_EQ(bag().listData[0].typeItem, TypeItem::Crytal);
    EXPECT_EQ(bag().listData[0].typeItemDetail, TypeItemDetail::Rare);
    EXPECT_EQ(c.shown.value, 1);
}

TEST_F(GiftBoxTest, TheItemDrawFollowsItsChancesAndTakesOneFamily) {
    int legendary = 0;
    for (int i = 0; i < 200; ++i) {
        const ItemInfo* item = drawGiftBoxItem(dc->dataItem, TypeItem::Skin, 50, 0, rng);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->typeItem, TypeItem::Skin);
        EXPECT_NE(item->typeItemDetail, TypeItemDetail::Rare) << "no rare chance";
        // The comparison adds 1 for a legendary item and 0 for another.
        legendary += item->typeItemDetail == TypeItemDetail::Legendary;
    }
    // A chance of 50 over 200 draws should give about 100, and the bounds leave 40 on either side.
    EXPECT_GT(legendary, 60);
    EXPECT_LT(legendary, 140);
    // With no items to draw from the result is null, so a caller has to check the pointer before
    // using it.
    EXPECT_EQ(drawGiftBoxItem(DataItem{}, TypeItem::Skin, 50, 0, rng), nullptr);
}

}  // namespace fb::test
