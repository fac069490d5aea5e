// Achievements and daily quests: counting, claims paid once, the daily reset, and the
// process-wide counter across scene loads.
#include <any>

#include "RewardsFixture.h"
#include "core/events/EventDispatcher.h"
#include "data/rewards/QuestCounter.h"
#include "data/rewards/Quests.h"

namespace fb::test {

// Covers two kinds of counter kept in the preferences: achievements, which move through tiers and
// keep their count, and daily quests, which start over when the local day changes. Progress is
// read straight from the stored keys, while the tables give targets and rewards. The last test
// drives both through posted events instead of direct calls.
class QuestsTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        achievements = table<AchievementData>(RewardTablePaths::AchieData);
        daily = table<DailyQuestData>(RewardTablePaths::DataDailyQuest);
        // The tests change listAchievement[0] but count by TypeQuest::breaker1, so that kind has
        // to be the first entry of the table.
        ASSERT_TRUE(achievements.GetAchievement(TypeQuest::breaker1));
        // Ids 0 to 3 are counted by events, and the fifth, kAllDoneQuest, counts how many of those
        // are done.
        ASSERT_EQ(daily.listDaily.size(), 5u);
        // A breaker of two tiers: 10 kills for 200 coins, then 50 for 500.
        Achievement& b = achievements.listAchievement[0];
        b.canOver = true;
        // Each tier is reward, target and currency: 200 coins at 10 kills, then 5 gems at 50.
        b.listDetail = {{200, 10, TypeReward::Coin}, {5, 50, TypeReward::Gem}};
    }
    int progress(int id) const { return prefs().getInt(PrefsKeys::DataDailyQuest(id)); }
    int kills() const { return prefs().getInt(PrefsKeys::QuestCurrent("breaker1")); }
    const DailyQuestDataInfo& quest(int id) const { return *daily.Find(id); }

    AchievementData achievements;
    DailyQuestData daily;
};

TEST_F(QuestsTest, TwelveKillsTowardATargetOfTenStopAtTenUntilClaimedThenCountOn) {
    // Kills 11 and 12 are dropped, not saved up: the first kill after the claim makes the count
    // 11, not 13.
    for (int i = 0; i < 12; ++i) countAchievement(achievements, TypeQuest::breaker1);
    EXPECT_EQ(kills(), 10);
    EXPECT_EQ(claimableAchievements(achievements), 1);

    EXPECT_TRUE(claimAchievement(achievements, TypeQuest::breaker1));
    EXPECT_FALSE(claimAchievement(achievements, TypeQuest::breaker1)) << "a double tap pays once";
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(onDisk(PrefsKeys::QuestCurIndexMax("breaker1")), 1);
    // The claim moved the tier index to 1, where 10 kills of 50 are not enough to claim.
    EXPECT_EQ(claimableAchievements(achievements), 0);

    countAchievement(achievements, TypeQuest::breaker1);
    EXPECT_EQ(kills(), 11) << "the count carries over to the next tier";
}

TEST_F(QuestsTest, TheLastTierCompletesAndLaterEventsAreIgnored) {
    // Only the first 10 of these count, as the first tier is not yet claimed. After the claim, 40
    // of the next 60 take the count from 10 to 50 and the other 20 are dropped.
    for (int i = 0; i < 50; ++i) countAchievement(achievements, TypeQuest::breaker1);
    ASSERT_TRUE(claimAchievement(achievements, TypeQuest::breaker1));
    for (int i = 0; i < 60; ++i) countAchievement(achievements, TypeQuest::breaker1);
    ASSERT_TRUE(claimAchievement(achievements, TypeQuest::breaker1));
    EXPECT_EQ(gems(), 5);
    EXPECT_TRUE(readAchievement(achievements.listAchievement[0]).completed);
    EXPECT_FALSE(countAchievement(achievements, TypeQuest::breaker1));
    EXPECT_FALSE(claimAchievement(achievements, TypeQuest::breaker1));
    EXPECT_EQ(gems(), 5);
    // A kind without an achievement is ignored.
    EXPECT_FALSE(countAchievement(achievements, TypeQuest::getOutMyWay1));
}

TEST_F(QuestsTest, DailyProgressStopsAtItsTargetAndUnknownIdsAreIgnored) {
    for (int i = 0; i < 25; ++i) countDailyQuest(daily, 0);
    EXPECT_EQ(progress(0), quest(0).maxValue);
    EXPECT_FALSE(countDailyQuest(daily, 77));
    EXPECT_FALSE(countDailyQuest(daily, kAllDoneQuest)) << "quest 4 counts the others, not events";
    EXPECT_FALSE(prefs().hasKey(PrefsKeys::DataDailyQuest(77)));
    EXPECT_TRUE(claimDailyQuest(daily, 0));
    EXPECT_FALSE(claimDailyQuest(daily, 0));
    EXPECT_EQ(coins(), quest(0).reward);
    EXPECT_EQ(onDisk(PrefsKeys::DataDailyQuestReward(0)), 1);
}

TEST_F(QuestsTest, TheAllDoneQuestCountsTheOthersDoneClampedAndPostsItsAchievementOnce) {
    int posted = 0;
    // The event value must hold a TypeQuest, since any_cast throws on another type.
    EventDispatcher::Instance().RegisterListener(EventID::Quest, [&](const std::any& v) {
        if (std::any_cast<TypeQuest>(v) == TypeQuest::CompleteDailyQuest) ++posted;
    });
    for (int id = 0; id < 4; ++id)
        for (int i = 0; i < quest(id).maxValue; ++i) countDailyQuest(daily, id);
    // Each refresh sets the progress from the number of quests done instead of adding to it, so
    // three calls still give 4. The achievement event goes out only on the refresh that completes
    // the quest.
    for (int i = 0; i < 3; ++i) refreshAllDoneQuest(daily);
    EXPECT_EQ(progress(kAllDoneQuest), 4);
    EXPECT_EQ(posted, 1);
    // The four counted quests and the all-done quest itself are each ready to claim.
    EXPECT_EQ(claimableDailyQuests(daily), 5);
}

TEST_F(QuestsTest, ADayChangePaysAFinishedUnclaimedQuestOnceAndStartsOver) {
    countDailyQuest(daily, 1);  // clear a new level: done, not claimed
    for (int i = 0; i < 5; ++i) countDailyQuest(daily, 0);
    EXPECT_FALSE(checkDailyReset(daily)) << "same day";
    hours(24);
    EXPECT_TRUE(checkDailyReset(daily));
    // The reset pays the finished quest without a claim and clears its progress, so the second
    // check finds nothing left to pay.
    EXPECT_EQ(gems(), quest(1).reward);
    EXPECT_EQ(progress(0), 0);
    EXPECT_EQ(progress(1), 0);
    EXPECT_FALSE(checkDailyReset(daily));
    EXPECT_EQ(gems(), quest(1).reward);
    // The cleared progress is already on disk, so a restart cannot find the quest finished and pay
    // it again.
    EXPECT_EQ(onDisk(PrefsKeys::DataDailyQuest(1)), 0);
}

TEST_F(QuestsTest, AClockMovedBackNeverResetsAndAnEventPastMidnightCountsForTheNewDay) {
    checkDailyReset(daily);
    countDailyQuest(daily, 0);
    hours(-48);
    EXPECT_FALSE(checkDailyReset(daily));
    EXPECT_EQ(progress(0), 1);
    // The stored day followed the clock back (no lock-out), so the clock put right is a
    // later day again: one reset.
    hours(48);
    // Counting checks for a new day by itself: the old progress of 1 is cleared first and this
    // event makes it 1 again, where a missed reset would give 2.
    countDailyQuest(daily, 0);
    EXPECT_EQ(progress(0), 1);
    // A level started before midnight, a kill after it: the new day's first kill.
    clock->set(fromLocalTime({2026, 1, 1, 23, 59, 0}));
    countDailyQuest(daily, 0);
    EXPECT_EQ(progress(0), 2);
    clock->set(fromLocalTime({2026, 1, 2, 0, 1, 0}));
    // Two minutes later the local date is different, so the 2 is cleared before this kill is
    // counted.
    countDailyQuest(daily, 0);
    EXPECT_EQ(progress(0), 1);
}

// The counter survives scene loads and listens on each scene's bus.
TEST_F(QuestsTest, KillsInALevelStillCountAfterReturningToTheMenu) {
    // Only scene 1 asks for the counter. Scene 2 creates nothing, so the events posted there are
    // counted only if the counter outlived the load.
    world->registerScene(1, [](World& w) { ensureQuestCounter(w); });
    world->registerScene(2, [](World&) {});
    world->loadSceneAsync(1);
    // The load is asynchronous, so a step has to run before events are posted to the new scene.
    world->step(1.0f / 60);
    world->loadSceneAsync(2);
    world->step(1.0f / 60);
    for (int i = 0; i < 3; ++i) {
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::breaker1);
        EventDispatcher::Instance().PostEvent(EventID::DailyQuest, 0);
    }
    // Coming back asks for the counter a second time. A second instance would count the next kill
    // twice, giving 5 instead of 3 + 1 = 4. The daily quest stays at 3 because no daily event
    // follows.
    world->loadSceneAsync(1);
    world->step(1.0f / 60);
    ASSERT_TRUE(QuestCounter::Ins());
    EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::breaker1);
    EXPECT_EQ(kills(), 4);
    EXPECT_EQ(progress(0), 3);
}

}  // namespace fb::test
