// The free reward rows: waits kept in stamps, claims paid once, a new day starting over.
#include "RewardsFixture.h"
#include "data/rewards/FreeRewards.h"

namespace fb::test {

// Works on the stored state of the rows: row() reads a row afresh from the preferences and the
// clock, so a test can move the clock or overwrite a key between two reads and see the effect.
// Claiming a row starts the wait of the row after it.
class FreeRewardsTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        rows = table<FreeRewardData>(RewardTablePaths::DataFreeReward);
        ASSERT_GE(rows.listData.size(), 3u);
        // The delay is in minutes while secondsLeft is in seconds, so a full wait reads 120. The
        // tests' numbers depend on this value, not on the shipped one.
        rows.listData[1].timeDelay = 2.0f;  // two minutes
    }
    FreeRow row(int i) { return readFreeRow(rows, i); }
    FreeRewardData rows;
};

TEST_F(FreeRewardsTest, RowZeroIsAvailableAtOnceAndItsClaimStartsRowOnesWait) {
    EXPECT_EQ(row(0).state, FreeRowState::Available);
    EXPECT_EQ(row(1).state, FreeRowState::Locked);
    auto shown = claimFreeRow(rows, 0, dc->dataItem);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(claimFreeRow(rows, 0, dc->dataItem).empty()) << "paid once";
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(onDisk(PrefsKeys::DataFreeReward(0)), 1);
    EXPECT_EQ(row(0).state, FreeRowState::Claimed);
    EXPECT_EQ(row(1).state, FreeRowState::Counting);
    EXPECT_FLOAT_EQ(row(1).secondsLeft, 120.0f);
    EXPECT_TRUE(claimFreeRow(rows, 1, dc->dataItem).empty()) << "not before its wait ends";
}

// Closed with 90 s left, reopened 60 s later: 30 s. After two minutes: available.
TEST_F(FreeRewardsTest, TheWaitRunsOnWhileTheListIsClosedOrTheGameIsKilled) {
    ASSERT_FALSE(claimFreeRow(rows, 0, dc->dataItem).empty());
    clock->advance(30);
    EXPECT_FLOAT_EQ(row(1).secondsLeft, 90.0f);
    prefs().flush();
    // The flush has to come first, since the reset drops the store held in memory and the next
    // read takes what is on disk.
    Preferences::resetGlobal();  // a restart reads the stored stamps
    clock->advance(60);
    EXPECT_FLOAT_EQ(row(1).secondsLeft, 30.0f);
    clock->advance(60);
    EXPECT_EQ(row(1).state, FreeRowState::Available);
    // Reading an ended wait must not start it again, so the same read is made twice.
    EXPECT_EQ(row(1).state, FreeRowState::Available) << "an ended wait stays ended";
    EXPECT_FALSE(claimFreeRow(rows, 1, dc->dataItem).empty());
    EXPECT_EQ(gems(), 5);
}

TEST_F(FreeRewardsTest, AStoredWaitIsClampedToTheDelayAndAClockMovedBackDoesNotRestartIt) {
    ASSERT_FALSE(claimFreeRow(rows, 0, dc->dataItem).empty());
    // A stored wait longer than the delay is cut to it: 1e9 seconds reads as 120.
    prefs().setFloat(PrefsKeys::CurCountTimeFree(1), 1e9f);
    EXPECT_FLOAT_EQ(row(1).secondsLeft, 120.0f);
    prefs().setFloat(PrefsKeys::CurCountTimeFree(1), 100.0f);
    // The clock is now an hour behind the stamp, and the wait stays at 100 instead of growing. The
    // 40 seconds that follow bring it to 60, so counting goes on from the set-back time without
    // first making up the hour.
    clock->advance(-3600);
    EXPECT_FLOAT_EQ(row(1).secondsLeft, 100.0f);
    clock->advance(40);
    EXPECT_FLOAT_EQ(row(1).secondsLeft, 60.0f);
}

TEST_F(FreeRewardsTest, ABoosterRewardAddsExactlyOneBoosterAndANewDayStartsEveryRowOver) {
    // The reward says 7, yet the claim adds a single booster of kind 2 and shows 0 as its value.
    rows.listData[0].listData = {{"booster_2", 2, TypeDailyGift::bosster, 7}};
    auto shown = claimFreeRow(rows, 0, dc->dataItem);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].value, 0) << "the amount is not shown";
    EXPECT_EQ(prefs().getInt(PrefsKeys::CountBuyBosster(2)), 1);
    EXPECT_FALSE(checkFreeRewardReset(static_cast<int>(rows.listData.size())));
    hours(24);
    EXPECT_TRUE(checkFreeRewardReset(static_cast<int>(rows.listData.size())));
    EXPECT_EQ(row(0).state, FreeRowState::Available);
    // Row 1 began to wait when row 0 was claimed, and 24 hours would have ended that wait. Locked
    // shows that the reset cleared it.
    EXPECT_EQ(row(1).state, FreeRowState::Locked);
}

TEST_F(FreeRewardsTest, CountdownTextRoundsSecondsHalvesToEven) {
    // 125.5 rounds to 126 and 124.5 to 124, the even neighbour each time. Negative time shows as
    // zero, and the minutes stop at 59, so 7200 seconds, which is 120 minutes, gives 59:00.
    EXPECT_EQ(countdownText(125.5f), "02:06");
    EXPECT_EQ(countdownText(124.5f), "02:04");
    EXPECT_EQ(countdownText(59.4f), "00:59");
    EXPECT_EQ(countdownText(-3.0f), "00:00");
    EXPECT_EQ(countdownText(7200.0f), "59:00");
}

}  // namespace fb::test
