// The wall clock, injectable so that day changes and timestamps can be tested.
#pragma once
#include <chrono>
#include <ctime>
#include <memory>

namespace fb {

// Broken-down local time, as the calendar shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch.
    virtual int64_t now() const = 0;
    // The local-time reading of `now()`.
    LocalTime localNow() const;

    // The process-wide clock; the real one unless a test or tool set another.
    static Clock& global();
    static void setGlobal(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
public:
    int64_t now() const override;
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t start = 1767225600) : t_(start) {}  // 2026-01-01 00:00 UTC
    int64_t now() const override { return t_; }
    void set(int64_t t) { t_ = t; }
    void advance(int64_t seconds) { t_ += seconds; }

private:
    int64_t t_;
};

LocalTime toLocalTime(int64_t epochSeconds);
int64_t fromLocalTime(const LocalTime& t);

}  // namespace fb
