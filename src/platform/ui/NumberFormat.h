// The number formats the game's texts use, the same in every locale: "n0" (thousands
// separated by ",", no decimals), "n1".."n9", and "f0".."f9" (fixed decimals, no
// separators; the decimal point is always "."). Halves round away from zero.
#pragma once
#include <string>
#include <string_view>

namespace fb {

std::string formatN0(long long value);
// Fixed decimals with or without thousands separators.
std::string formatFixed(double value, int decimals, bool separators = false);
// `format` is "n0".."n9" or "f0".."f9" (either case); anything else is treated as "f0".
std::string formatNumber(double value, std::string_view format);

}  // namespace fb
