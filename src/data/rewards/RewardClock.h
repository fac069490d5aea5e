// The clock rules every reward follows. Time comes from Clock::global(); stamps and days
// are stored in locale-free forms (core/save/TimeStamp.h).
//   - A stamp the clock is behind (the clock was moved back) grants nothing and is moved
//     to now, so the player is never locked out until the clock catches up again.
//   - A daily reset runs only when today is a later calendar day than the stored one; a
//     stored day ahead of today is moved back to today without a reset.
#pragma once
#include <cstdint>
#include <string_view>

namespace fb {

// Seconds since the stamp under `key`. An absent or unreadable stamp is set to now (0);
// a stamp in the future is set to now and gives -1, meaning "the clock went back".
int64_t stampAge(std::string_view key);

enum class DayChange { Same, Later, Earlier };

// Today against the day stored for the daily event `tag` (MyUtils::GetCurrentDay). An
// absent or unreadable day counts as Later. Earlier re-bases the stored day to today.
DayChange dayChange(std::string_view tag);

}  // namespace fb
