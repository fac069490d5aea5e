/*
 * Runs a chain of timed rewards whose state is worked out from preference keys at each read, with
 * nothing cached in memory. claimFreeRow asks readFreeRow whether the row is open, then pays it
 * and starts the next row's wait, so claims move down the table one row at a time.
 * checkFreeRewardReset erases the keys on a later day, which brings the chain back to row 0.
 */
#include "data/rewards/FreeRewards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/events/EventDispatcher.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "data/rewards/RewardClock.h"
#include "data/rewards/RewardPayout.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {

float delayOf(const FreeRewardData& table, int i) {
    if (i < 0 || i >= static_cast<int>(table.listData.size())) return 0.0f;
    const float minutes = table.listData[i].timeDelay;
    // Table minutes become seconds, 1.5 giving 90. A negative, infinite or NaN delay becomes 0,
    // which makes the row available without a wait.
    return std::isfinite(minutes) ? std::max(minutes, 0.0f) * 60.0f : 0.0f;
}

bool claimed(int i) { return Preferences::global().getInt(PrefsKeys::DataFreeReward(i)) == 1; }

// The stamp and the length belong together: readFreeRow subtracts the age of the first from the
// second.
void startWait(Preferences& prefs, int i, float seconds) {
    MyUtils::SetTimeNow(PrefsKeys::CountTimeFree(i));
    prefs.setFloat(PrefsKeys::CurCountTimeFree(i), seconds);
}

}  // namespace

bool checkFreeRewardReset(int rows) {
    // Any other answer, such as the same day, keeps the rows as they are.
    if (dayChange(PrefsKeys::TagFreeReward) != DayChange::Later) return false;
    Preferences& prefs = Preferences::global();
    // Recording the new day keeps the next call on the same day from clearing the rows again.
    MyUtils::SetCurrentDay(PrefsKeys::TagFreeReward);
    for (int i = 0; i < rows; ++i) {
        prefs.deleteKey(PrefsKeys::DataFreeReward(i));
        prefs.deleteKey(PrefsKeys::CountTimeFree(i));
        prefs.deleteKey(PrefsKeys::CurCountTimeFree(i));
    }
    return true;
}

FreeRow readFreeRow(const FreeRewardData& table, int i) {
    FreeRow row;
    if (i < 0 || i >= static_cast<int>(table.listData.size())) return row;
    if (claimed(i)) return {FreeRowState::Claimed, 0.0f};
    if (i == 0) return {FreeRowState::Available, 0.0f};
    if (!claimed(i - 1)) return row;
    Preferences& prefs = Preferences::global();
    const float delay = delayOf(table, i);
    if (!prefs.hasKey(PrefsKeys::CountTimeFree(i))) startWait(prefs, i, delay);
    // Held to the table's present delay: a stored wait of 600 seconds counts as 300 if the row's
    // delay is now 300.
    const float wait = std::clamp(prefs.getFloat(PrefsKeys::CurCountTimeFree(i), delay), 0.0f, delay);
    const int64_t age = stampAge(PrefsKeys::CountTimeFree(i));  // a clock gone back re-bases the stamp
    if (age < 0) prefs.setFloat(PrefsKeys::CurCountTimeFree(i), wait);
    // A wait of 300 with a stamp 120 seconds old leaves 180. A negative age counts as 0, so the
    // full wait runs again.
    const float left = std::clamp(wait - static_cast<float>(std::max<int64_t>(age, 0)), 0.0f, delay);
    return left > 0.0f ? FreeRow{FreeRowState::Counting, left} : FreeRow{FreeRowState::Available, 0.0f};
}

std::vector<ItemClameInfo> claimFreeRow(const FreeRewardData& table, int i, const DataItem& catalogue) {
    // Also covers an index outside the table, which reads as Locked, so listData[i] below is in
    // range.
    if (readFreeRow(table, i).state != FreeRowState::Available) return {};
    Payout pay;
    std::vector<ItemClameInfo> shown;
    for (const RewardInfo& r : table.listData[i].listData) {
        ItemClameInfo slot{catalogue.FindBoundItem(r.typeReward, TypeItemDetail::None), r.icon, std::max(r.reward, 0)};
        switch (r.typeReward) {
            case TypeDailyGift::coin: pay.coins += slot.value; break;
            case TypeDailyGift::gem: pay.gems += slot.value; break;
            case TypeDailyGift::bosster:
                pay.boosters.push_back({r.id, 1});  // one booster, whatever the amount
                slot.value = 0;
                slot.isSetNaveTive = true;
                break;
            // Continues the for loop, so a reward of another type shows no slot either.
            default: continue;  // pays nothing
        }
        shown.push_back(slot);
    }
    const int rows = static_cast<int>(table.listData.size());
    // After the last row delayOf returns 0 for the missing index, and the callback starts no wait.
    const float nextDelay = delayOf(table, i + 1);
    const bool paid = commitPayout(pay, [&](Preferences& p) {
        p.setInt(PrefsKeys::DataFreeReward(i), 1);
        p.deleteKey(PrefsKeys::CountTimeFree(i));
        p.deleteKey(PrefsKeys::CurCountTimeFree(i));
        // Written only when absent, so a later claim does not move the day that the reset compares
        // against.
        if (!p.hasKey(PrefsKeys::CurrentDayData(PrefsKeys::TagFreeReward))) MyUtils::SetCurrentDay(PrefsKeys::TagFreeReward);
        if (i + 1 < rows) startWait(p, i + 1, nextDelay);
    });
    if (!paid) return {};
    // Posted only after the payout is saved, and only while a world exists.
    if (World::current()) EventDispatcher::Instance().PostEvent(EventID::DailyQuest, 3);
    return shown;
}

std::string countdownText(float seconds) {
    seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 3600.0f) : 0.0f;  // whole minutes stop at 59 below
    const int minutes = std::clamp(static_cast<int>(std::floor(seconds / 60.0f)), 0, 59);
    // Rounding can reach 60, which is held at 59: 119.7 seconds gives 01:59. A half goes to the
    // even second, so 90.5 gives 01:30.
    const int secs = std::clamp(static_cast<int>(std::nearbyint(std::fmod(seconds, 60.0f))), 0, 59);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

}  // namespace fb
