/*
 * Compares a stored time with the clock and moves the stored value to now when it lies ahead. For
 * a later day dayChange stores nothing: the caller writes the new day, which lets checkDailyReset
 * save it together with the rewards.
 */
#include "data/rewards/RewardClock.h"

#include <cstdio>
#include <string>
#include <tuple>

#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/TimeStamp.h"
#include "platform/base/Clock.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {

// "M/d/yyyy" as (year, month, day); false for anything else.
bool parseShortDate(const std::string& text, std::tuple<int, int, int>& out) {
    int m = 0, d = 0, y = 0;
    char tail = 0;
    // The extra %c detects trailing text: "3/5/2024" fills three fields and passes, "3/5/2024x"
    // fills four and is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d%c", &m, &d, &y, &tail) != 3) return false;
    if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1) return false;
    // With the year first, tuple comparison follows the calendar: 12/31/2023 sorts before
    // 1/1/2024.
    out = {y, m, d};
    return true;
}

}  // namespace

int64_t stampAge(std::string_view key) {
    std::string error;
    const int64_t age = MyUtils::GetTimeFromNow(key, &error).count();
    if (!error.empty() || age < 0) {
        MyUtils::SetTimeNow(key);
        return error.empty() ? -1 : 0;
    }
    return age;
}

DayChange dayChange(std::string_view tag) {
    std::tuple<int, int, int> stored, today;
    const LocalTime now = Clock::global().localNow();
    today = {now.year, now.month, now.day};
    if (!parseShortDate(MyUtils::GetCurrentDay(tag), stored)) return DayChange::Later;
    if (today > stored) return DayChange::Later;
    if (today == stored) return DayChange::Same;
    MyUtils::SetCurrentDay(tag);
    return DayChange::Earlier;
}

}  // namespace fb
