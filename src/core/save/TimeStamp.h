// Text forms of local times kept in the preferences store.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Clock.h"

namespace fb {

// "yyyy##MM##dd HH*mm*ss", 24-hour clock, e.g. "2026##03##07 09*05*00".
std::string formatTimestamp(const LocalTime& t);
// Reads exactly the form above (every field with its full digit count, a real
// calendar date and time). False, leaving `out` untouched, for anything else.
bool parseTimestamp(std::string_view text, LocalTime& out);

// The short date "M/d/yyyy", e.g. "3/7/2026", the same in every locale.
std::string formatShortDate(const LocalTime& t);

// Seconds from `from` to `to` as the calendar and the clock read them (a
// daylight-saving shift between them is not counted).
int64_t wallClockSeconds(const LocalTime& from, const LocalTime& to);

}  // namespace fb
