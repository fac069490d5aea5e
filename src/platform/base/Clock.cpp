/*
 * Converts between epoch seconds and local calendar time, and holds the process-wide clock that
 * callers can swap.
 */
#include "platform/base/Clock.h"

namespace fb {

namespace {
std::shared_ptr<Clock>& slot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

LocalTime Clock::localNow() const { return toLocalTime(now()); }

Clock& Clock::global() { return *slot(); }

void Clock::setGlobal(std::shared_ptr<Clock> clock) {
    // Null brings the system clock back, so global() always has something to dereference.
    slot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t SystemClock::now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime toLocalTime(int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: January 2026 is stored as 126 and 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int64_t fromLocalTime(const LocalTime& lt) {
    std::tm tm{};
    tm.tm_year = lt.year - 1900;
    tm.tm_mon = lt.month - 1;
    tm.tm_mday = lt.day;
    tm.tm_hour = lt.hour;
    tm.tm_min = lt.minute;
    tm.tm_sec = lt.second;
    // Lets mktime work out daylight saving; 0 would read summer times as standard time.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

}  // namespace fb
