/*
 * Each operation reads a quest's state afresh from the preferences, decides from that snapshot
 * whether it may go on, and then writes the new state. Counting sets the keys directly, while
 * claims and the daily reset go through commitPayout so that payment and marks are saved together.
 * An achievement goes from counting to waiting for its claim and on to the next tier; a daily
 * quest goes from progress to done to claimed, and starts over on a later day.
 */
#include "data/rewards/Quests.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "data/rewards/RewardClock.h"
#include "data/rewards/RewardPayout.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"

namespace fb {

// ---- Achievements

AchievementState readAchievement(const Achievement& a) {
    const Preferences& prefs = Preferences::global();
    const std::string name = typeQuestName(a.typeQuest);
    AchievementState s;
    s.current = prefs.getInt(PrefsKeys::QuestCurrent(name));
    s.claimable = prefs.getInt(PrefsKeys::QuestIsReward(name)) == 1;
    s.completed = prefs.getInt(PrefsKeys::QuestIsCompleted(name)) == 1;
    const int tiers = static_cast<int>(a.listDetail.size());
    // With 3 tiers a stored 5 reads as tier 2, the last index. The inner max keeps the upper bound
    // at 0 for an empty list, because std::clamp needs a bound that is not below the lower one.
    s.tier = std::clamp(prefs.getInt(PrefsKeys::QuestCurIndexMax(name)), 0, std::max(tiers - 1, 0));
    s.detail = tiers > 0 ? &a.listDetail[s.tier] : nullptr;
    return s;
}

bool countAchievement(const AchievementData& table, TypeQuest type) {
    const Achievement* a = table.GetAchievement(type);
    if (!a) return false;
    const AchievementState s = readAchievement(*a);
    if (!s.detail || s.claimable || s.completed) return false;
    if (!a->canOver && s.current >= s.detail->max) return false;
    Preferences& prefs = Preferences::global();
    const std::string name = typeQuestName(type);
    const int count = s.current + 1;
    prefs.setInt(PrefsKeys::QuestCurrent(name), count);
    // The count is not cleared by a claim, so the tier maxima are totals: with maxima 10 and 30,
    // the tenth event makes the first tier claimable, and after the claim 20 more reach the
    // second.
    if (count >= s.detail->max) prefs.setInt(PrefsKeys::QuestIsReward(name), 1);
    return true;
}

bool claimAchievement(const AchievementData& table, TypeQuest type) {
    const Achievement* a = table.GetAchievement(type);
    if (!a) return false;
    const AchievementState s = readAchievement(*a);
    if (!s.detail || !s.claimable || s.completed) return false;
    // A negative cost pays 0, and a reward type other than Coin pays gems.
    Payout pay;
    (s.detail->typeReward == TypeReward::Coin ? pay.coins : pay.gems) = std::max(s.detail->cost, 0);
    // With 3 tiers, tier index 2 is the last, since 2 + 1 reaches the size.
    const bool last = s.tier + 1 >= static_cast<int>(a->listDetail.size());
    const std::string name = typeQuestName(type);
    return commitPayout(pay, [&](Preferences& p) {
        if (last) {
            // The reward flag stays 1 after the last tier, which is why claimableAchievements has
            // to test completed as well.
            p.setInt(PrefsKeys::QuestIsCompleted(name), 1);
        } else {
            p.setInt(PrefsKeys::QuestCurIndexMax(name), s.tier + 1);
            p.setInt(PrefsKeys::QuestIsReward(name), 0);
        }
    });
}

int claimableAchievements(const AchievementData& table) {
    int n = 0;
    for (const Achievement& a : table.listAchievement) {
        const AchievementState s = readAchievement(a);
        if (s.claimable && !s.completed) ++n;
    }
    return n;
}

// ---- Daily quests

DailyQuestState readDailyQuest(const DailyQuestDataInfo& q) {
    const Preferences& prefs = Preferences::global();
    DailyQuestState s;
    s.progress = prefs.getInt(PrefsKeys::DataDailyQuest(q.id));
    s.claimed = prefs.getInt(PrefsKeys::DataDailyQuestReward(q.id)) == 1;
    // Done is worked out from the progress and the table's target and is not stored, so a changed
    // target takes effect at the next read.
    s.done = s.progress >= q.maxValue;
    return s;
}

namespace {
// Adds to the payout instead of setting it, so the reset can gather several quests into one
// payment. A type other than gem pays coins.
void addReward(Payout& pay, const DailyQuestDataInfo& q) {
    (q.typeQuest == TypeDailyGift::gem ? pay.gems : pay.coins) += std::max(q.reward, 0);
}
}  // namespace

bool checkDailyReset(const DailyQuestData& table) {
    // A missing stored day also counts as Later, so the first run passes through here too. For
    // Earlier, dayChange has already stored today, and the progress is kept.
    if (dayChange(PrefsKeys::TagDailyQuest) != DayChange::Later) return false;
    Payout pay;
    // The rewards are gathered before the commit clears the keys; afterwards no quest would read
    // as done.
    for (const DailyQuestDataInfo& q : table.listDaily) {
        const DailyQuestState s = readDailyQuest(q);
        if (s.done && !s.claimed) addReward(pay, q);
    }
    const bool saved = commitPayout(pay, [&](Preferences& p) {
        // The new day is saved with the payment and the cleared keys. If the commit fails the old
        // day stays, and the next check tries the whole reset again.
        p.setString(PrefsKeys::CurrentDayData(PrefsKeys::TagDailyQuest), MyUtils::GetDayNow());
        p.setInt(PrefsKeys::CompleteAllDaiQuest, 0);
        for (const DailyQuestDataInfo& q : table.listDaily) {
            p.setInt(PrefsKeys::DataDailyQuestReward(q.id), 0);
            p.setInt(PrefsKeys::DataDailyQuest(q.id), 0);
        }
    });
    return saved;
}

bool countDailyQuest(const DailyQuestData& table, int id) {
    // The reset comes first so that the event belongs to the new day; counted before it, the step
    // would be wiped with yesterday's progress.
    checkDailyReset(table);
    const DailyQuestDataInfo* q = table.Find(id);
    if (!q || id == kAllDoneQuest) return false;
    const DailyQuestState s = readDailyQuest(*q);
    if (s.progress >= q->maxValue) return false;
    Preferences::global().setInt(PrefsKeys::DataDailyQuest(id), s.progress + 1);
    refreshAllDoneQuest(table);
    return true;
}

void refreshAllDoneQuest(const DailyQuestData& table) {
    const DailyQuestDataInfo* all = table.Find(kAllDoneQuest);
    if (!all) return;
    int done = 0, others = 0;
    for (const DailyQuestDataInfo& q : table.listDaily) {
        // The all-done quest is left out of both totals, so it never waits for itself.
        if (q.id == kAllDoneQuest) continue;
        ++others;
        if (readDailyQuest(q).done) ++done;
    }
    Preferences& prefs = Preferences::global();
    // The progress is counted anew on each call, not incremented, so repeated calls give the same
    // value: 3 of 4 others done gives 3 with a target of 4.
    prefs.setInt(PrefsKeys::DataDailyQuest(kAllDoneQuest), std::clamp(done, 0, std::max(all->maxValue, 0)));
    if (others > 0 && done == others && prefs.getInt(PrefsKeys::CompleteAllDaiQuest) == 0) {
        // The flag is set before the event is posted, so a listener that comes back here finds it
        // set and does not post again. The daily reset clears it.
        prefs.setInt(PrefsKeys::CompleteAllDaiQuest, 1);
        if (World::current()) EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::CompleteDailyQuest);
    }
}

bool claimDailyQuest(const DailyQuestData& table, int id) {
    const DailyQuestDataInfo* q = table.Find(id);
    if (!q) return false;
    const DailyQuestState s = readDailyQuest(*q);
    if (!s.done || s.claimed) return false;
    Payout pay;
    addReward(pay, *q);
    // The claimed mark is applied inside the commit, so a failed save leaves the quest claimable.
    return commitPayout(pay, [id](Preferences& p) { p.setInt(PrefsKeys::DataDailyQuestReward(id), 1); });
}

int claimableDailyQuests(const DailyQuestData& table) {
    int n = 0;
    for (const DailyQuestDataInfo& q : table.listDaily) {
        const DailyQuestState s = readDailyQuest(q);
        if (s.done && !s.claimed) ++n;
    }
    return n;
}

}  // namespace fb
