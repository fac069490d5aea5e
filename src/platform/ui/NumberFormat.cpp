/*
 * Builds number text from unsigned integers, with no locale involved: one helper writes the
 * digits, another puts in the commas, and the public functions add rounding, sign and decimal
 * point. The format string is only read for its letter and digit, and the rest is left to
 * formatFixed.
 */
#include "platform/ui/NumberFormat.h"

#include <cmath>
#include <cstdint>

namespace fb {

namespace {
std::string digits(unsigned long long v) {
    std::string s;
    do {
        s.insert(s.begin(), char('0' + v % 10));
        v /= 10;
    } while (v);
    return s;
}

std::string groupThousands(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        // For 1234567 a comma goes in where 6 and then 3 digits remain: 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}
}  // namespace

std::string formatN0(long long value) {
    bool negative = value < 0;
    // Negating as unsigned also works for the smallest long long, whose magnitude the signed type
    // can't hold.
    unsigned long long mag = negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (negative ? "-" : "") + groupThousands(digits(mag));
}

std::string formatFixed(double value, int decimals, bool separators) {
    if (std::isnan(value)) return "NaN";
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    long double scale = std::pow(10.0L, decimals);
    long double scaled = std::round(std::fabs(static_cast<long double>(value)) * scale);  // halves away from zero
    if (scaled > 1.8e19L) return value < 0 ? "-Infinity" : "Infinity";
    auto units = static_cast<unsigned long long>(scaled);
    auto pow10 = static_cast<unsigned long long>(scale);
    std::string integer = digits(units / pow10);
    std::string out = separators ? groupThousands(integer) : integer;
    if (decimals > 0) {
        std::string frac = digits(units % pow10);
        // Restores the fraction's leading zeros: 1.05 with two decimals is 105 units, fraction 5,
        // written as 05.
        out += '.' + std::string(decimals - frac.size(), '0') + frac;
    }
    // -0.001 with two decimals rounds to 0 units and gets no minus sign.
    if (value < 0 && units != 0) out.insert(out.begin(), '-');
    return out;
}

std::string formatNumber(double value, std::string_view format) {
    int decimals = 0;
    if (format.size() == 2 && format[1] >= '0' && format[1] <= '9') decimals = format[1] - '0';
    bool n = !format.empty() && (format[0] == 'n' || format[0] == 'N');
    return formatFixed(value, decimals, n);
}

}  // namespace fb
