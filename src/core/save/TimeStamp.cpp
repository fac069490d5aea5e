/*
 * Writes local times as two text forms, reads the timestamp form back and measures the span
 * between two local times. Parsing checks the layout, then the digits, then the calendar ranges,
 * and fills the caller's value only at the end. Spans come from a day count plus the time of day,
 * with no time zone involved.
 */
#include "core/save/TimeStamp.h"

#include <cstdio>

namespace fb {

namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int y, int m, int d) {
    // Years are counted from March so that a leap day ends its year: 1970-01-01 becomes year 1969,
    // day 306, giving 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t wallSeconds(const LocalTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// Reads `count` decimal digits at `pos`.
bool digits(std::string_view s, size_t pos, size_t count, int& out) {
    // No bounds check here: parseTimestamp tests the length of 21 first.
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string formatTimestamp(const LocalTime& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d##%02d##%02d %02d*%02d*%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

bool parseTimestamp(std::string_view s, LocalTime& out) {
    // yyyy##MM##dd HH*mm*ss
    // 0    4 6 8 10 13 16 19
    if (s.size() != 21 || s.substr(4, 2) != "##" || s.substr(8, 2) != "##" || s[12] != ' ' || s[15] != '*' ||
        s[18] != '*') {
        return false;
    }
    LocalTime t;
    if (!digits(s, 0, 4, t.year) || !digits(s, 6, 2, t.month) || !digits(s, 10, 2, t.day) ||
        !digits(s, 13, 2, t.hour) || !digits(s, 16, 2, t.minute) || !digits(s, 19, 2, t.second)) {
        return false;
    }
    // The month is range-checked before daysInMonth uses it as a table index.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return false;
    }
    out = t;
    return true;
}

std::string formatShortDate(const LocalTime& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d", t.month, t.day, t.year);
    return buf;
}

// Negative when `to` is earlier; 23:59:50 to 00:00:10 the next day gives 20.
int64_t wallClockSeconds(const LocalTime& from, const LocalTime& to) { return wallSeconds(to) - wallSeconds(from); }

}  // namespace fb
