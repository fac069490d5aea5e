// The daily gift: the day roll on a manual clock and claims that are on disk at once.
#include "RewardsFixture.h"
#include "data/rewards/DailyGift.h"

namespace fb::test {

class DailyGiftTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        gifts = table<DataDailyGift>(RewardTablePaths::DataDailyGift);
        ASSERT_EQ(gifts.days.size(), 15u);
    }
    // A menu load: the first-load keys and the roll.
    bool load() {
        prepareDailyGift();
        return rollDailyGift();
    }
    GiftClaim claim() { return claimDailyGift(gifts, dc->dataItem); }
    DataDailyGift gifts;
};

TEST_F(DailyGiftTest, FirstLaunchOffersDayOneAndClaimingItIsOnDiskBeforeAnyFlush) {
    EXPECT_FALSE(load());
    DailyGiftState s = readDailyGift();
    EXPECT_EQ(s.day, 1);
    EXPECT_TRUE(s.waiting);
    EXPECT_EQ(s.status[0], 1);
    EXPECT_TRUE(s.anyAvailable());

    GiftClaim c = claim();
    ASSERT_TRUE(c.paid);
    ASSERT_EQ(c.shown.size(), 1u);
    EXPECT_EQ(c.shown[0].value, 200);
    EXPECT_EQ(coins(), 200);
    // No frame ended, nothing flushed the store: the claim wrote it with the wallet.
    EXPECT_EQ(onDisk(PrefsKeys::DataDayGiftClame(0)), 2);
    EXPECT_EQ(onDisk(PrefsKeys::DataDayGiftClameall), 0);

    // A second tap pays nothing.
    EXPECT_FALSE(claim().paid);
    EXPECT_EQ(coins(), 200);
    EXPECT_FALSE(readDailyGift().anyAvailable());
}

// The roll table: how long since the claimed day opened, and what the next menu load does.
TEST_F(DailyGiftTest, TheRollOpensOneDayAfterTwentyThreeHoursWhateverTheGap) {
    load();
    ASSERT_TRUE(claim().paid);
    hours(22);
    EXPECT_FALSE(load()) << "22 h";
    EXPECT_EQ(readDailyGift().day, 1);
    hours(1);
    EXPECT_TRUE(load()) << "23 h";
    DailyGiftState s = readDailyGift();
    EXPECT_EQ(s.day, 2);
    EXPECT_EQ(s.status[1], 1);
    EXPECT_TRUE(s.waiting);

    // Day 2 left unclaimed for a week: still day 2.
    hours(24 * 7);
    EXPECT_FALSE(load());
    EXPECT_EQ(readDailyGift().day, 2);
    ASSERT_TRUE(claim().paid);
    // Claimed a week later than it opened: one more day at the next load, then no more.
    EXPECT_TRUE(load());
    EXPECT_FALSE(load());
    EXPECT_EQ(readDailyGift().day, 3);
}

TEST_F(DailyGiftTest, AClockMovedBackGrantsNothingAndDoesNotLockThePlayerOut) {
    load();
    ASSERT_TRUE(claim().paid);
    hours(-24 * 30);  // a month back
    EXPECT_FALSE(load());
    EXPECT_EQ(readDailyGift().day, 1);
    // The stamp moved to the new now: 23 h from here opens day 2, not a month.
    hours(23);
    EXPECT_TRUE(load());
    EXPECT_EQ(readDailyGift().day, 2);
}

TEST_F(DailyGiftTest, AnUnreadableStampIsRebasedInsteadOfBlockingTheRoll) {
    load();
    ASSERT_TRUE(claim().paid);
    prefs().setString(PrefsKeys::DataDateTimeGift1, "1/2/2026 10:00");  // not the stored form
    EXPECT_FALSE(load());
    hours(23);
    EXPECT_TRUE(load());
}

TEST_F(DailyGiftTest, NothingOpensAfterDayFifteenAndEveryKindIsPaid) {
    load();
    int64_t expectCoins = 0, expectGems = 0;
    int items = 0;
    for (int d = 0; d < 15; ++d) {
        for (const DataDailyGiftInfo& r : gifts.days[d].list) {
            if (r.dailyGift == TypeDailyGift::coin) expectCoins += r.reward;
            if (r.dailyGift == TypeDailyGift::gem) expectGems += r.reward;
            if (r.dailyGift == TypeDailyGift::item) items += r.reward;
        }
        ASSERT_TRUE(claim().paid) << "day " << d + 1;
        hours(23);
        EXPECT_EQ(load(), d < 14) << "day " << d + 1;
    }
    EXPECT_EQ(readDailyGift().day, 15);
    EXPECT_FALSE(readDailyGift().anyAvailable());
    EXPECT_EQ(coins(), expectCoins);
    EXPECT_EQ(gems(), expectGems);
    EXPECT_EQ(static_cast<int>(bag().listData.size()), items);
    // Boosters of days 3, 6, 9 and 12: one each of kinds 0..3.
    for (int b = 0; b < 4; ++b) EXPECT_EQ(prefs().getInt(PrefsKeys::CountBuyBosster(b)), 1) << b;
    hours(24 * 3);
    EXPECT_FALSE(load());
    EXPECT_FALSE(claim().paid);
}

TEST_F(DailyGiftTest, ADayWithTwoCoinRewardsPaysTheirSum) {
    gifts.days[0].list = {gifts.days[0].list[0], gifts.days[0].list[0]};
    gifts.days[0].list[0].reward = 100;
    gifts.days[0].list[1].reward = 50;
    load();
    ASSERT_TRUE(claim().paid);
    EXPECT_EQ(coins(), 150);
}

// A claim whose save step fails pays nothing and leaves the day waiting.
TEST_F(DailyGiftTest, AFailedSaveLeavesTheDayUnclaimedAndUnpaid) {
    load();
    prefs().flush();
    std::filesystem::create_directory(dir.path() / "SaveJournal.json");  // the group write cannot start
    EXPECT_FALSE(claim().paid);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(prefs().getInt(PrefsKeys::DataDayGiftClame(0)), 1);
    EXPECT_EQ(prefs().getInt(PrefsKeys::DataDayGiftClameall), 1);
    std::filesystem::remove(dir.path() / "SaveJournal.json");
    EXPECT_TRUE(claim().paid);
    EXPECT_EQ(coins(), 200);
}

// A group whose journal landed but whose wallet could not be written reads as written (the
// store finishes it later): the claim stands, once, and lands when the folder takes writes.
TEST_F(DailyGiftTest, AClaimWhoseJournalLandedStandsAndIsNotPaidTwice) {
    load();
    prefs().flush();
    std::filesystem::create_directory(dir.path() / "DataCoin.json.tmp");  // the wallet cannot be staged
    EXPECT_TRUE(claim().paid);
    EXPECT_EQ(coins(), 200) << "the wallet reads the journal's text";
    EXPECT_FALSE(claim().paid);
    std::filesystem::remove(dir.path() / "DataCoin.json.tmp");
    ASSERT_TRUE(prefs().flush());  // the next write finishes the group first
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "SaveJournal.json"));
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(onDisk(PrefsKeys::DataDayGiftClame(0)), 2);
}

// An item day with its bag tab full: the item is kept (hidden until there is room) and the
// claim says the bag is full.
TEST_F(DailyGiftTest, AnItemForAFullBagTabIsKeptAndReported) {
    gifts.days[0].list = {gifts.days[6].list[0]};  // the rare sword
    DataItem2 full;
    for (int i = 0; i < PrefsKeys::kDefaultDataSlot; ++i) full.Add(1, TypeItem::WeaponSwood, TypeItemDetail::Normal);
    ASSERT_TRUE(saveBag(full));
    load();
    GiftClaim c = claim();
    ASSERT_TRUE(c.paid);
    EXPECT_TRUE(c.bagFull);
    EXPECT_EQ(bag().listData.size(), full.listData.size() + 1);
    EXPECT_EQ(bag().listData.back().typeItemDetail, TypeItemDetail::Rare);
}

}  // namespace fb::test
