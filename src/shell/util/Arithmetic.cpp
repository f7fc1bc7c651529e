/*
 * Turns real numbers into whole numbers and texts. The whole-number functions round first and then
 * pass through SaturatingCast. Format goes through FormatByPattern, which gets rounded decimal
 * digits from ScaledDigits and only then places the point, sign and padding, so no rounding
 * happens in binary. ToText leaves the choice of digits to std::to_chars.
 */
#include "shell/util/Arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Arithmetic {
namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

template <class Int>
Int SaturatingCast(double value) {
    using Limits = std::numeric_limits<Int>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // Must be >=, since the largest int64_t becomes 2^63 as a double, one more than the type
    // holds.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

// Adds one to a number held as decimal digits.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached when every digit was 9, as "99" becoming "100", or when there were none, as 0.5
    // rounding up to "1".
    digits.insert(0, "1");
}

// The digits of |value| × 10^shift, rounded half up to a whole number; empty for zero.
std::string ScaledDigits(double value, int significant, int shift) {
    if (value == 0) return {};
    const std::string scientific = fmt::format("{:.{}e}", std::fabs(value), significant - 1);
    const size_t mark = scientific.find('e');
    // How many digits stand before the rounding place. 8.45f with shift 1 is "8.450000e+00", so 0
    // + 1 + 1 = 2: "845" is cut to "84", and its last 5 raises that to "85".
    const int kept = std::stoi(scientific.substr(mark + 1)) + 1 + shift;
    // Below a tenth of the last place kept, so it cannot round up to one.
    if (kept < 0) return {};

    std::string digits = scientific.substr(0, mark).erase(1, 1);
    digits.resize(static_cast<size_t>(kept) + 1, '0');
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) Increment(digits);
    return digits;
}

std::string FormatByPattern(double value, int significant, std::string_view pattern) {
    if (!std::isfinite(value)) return fmt::format("{}", value);

    const bool percent = pattern.ends_with('%');
    if (percent) pattern.remove_suffix(1);
    // Without a point the whole pattern counts as the part before it, and decimals is empty.
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    const auto minWhole = static_cast<size_t>(std::ranges::count(pattern.substr(0, point), '0'));
    const auto minDecimals = static_cast<size_t>(std::ranges::count(decimals, '0'));

    // A percent moves the point by two more places instead of multiplying the value: 0.1234 by
    // "0.00%" gives the digits "1234", then "12.34%".
    std::string digits = ScaledDigits(value, significant, static_cast<int>(decimals.size()) + (percent ? 2 : 0));
    // A value that rounded away loses its sign: -0.04 by "0.0" gives "0.0".
    const bool negative = value < 0 && !digits.empty();
    const size_t width = minWhole + decimals.size();
    // Keeps the split below in range: 0.05 by "0.00" has the digit "5", padded to "005" and split
    // into "0" and "05".
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');

    const size_t wholeSize = digits.size() - decimals.size();
    std::string fraction = digits.substr(wholeSize);
    while (fraction.size() > minDecimals && fraction.back() == '0') fraction.pop_back();
    return fmt::format("{}{}{}{}{}", negative ? "-" : "", digits.substr(0, wholeSize), fraction.empty() ? "" : ".",
                       fraction, percent ? "%" : "");
}

template <class Real>
std::string ShortestText(Real value) {
    // Catches negative zero too, which to_chars would write as "-0".
    if (value == 0) return "0";
    char buffer[400];  // the longest double without an exponent takes 327 characters
    return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

}  // namespace

int32_t Truncate(double value) {
    return SaturatingCast<int32_t>(value);
}
int64_t Truncate64(double value) {
    return SaturatingCast<int64_t>(value);
}
int32_t Floor(double value) {
    return Truncate(std::floor(value));
}
int32_t Ceil(double value) {
    return Truncate(std::ceil(value));
}
int32_t RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which by default takes halves to even.
    return Truncate(std::nearbyint(value));
}
int64_t RoundHalfEven64(double value) {
    return Truncate64(std::nearbyint(value));
}
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Widening to double is exact, but judged on 15 digits 8.45f would give "8.4" here, hence the
// float's own count.
std::string Format(float value, std::string_view pattern) {
    return FormatByPattern(value, floatDigits, pattern);
}
std::string Format(double value, std::string_view pattern) {
    return FormatByPattern(value, doubleDigits, pattern);
}
std::string ToText(float value) {
    return ShortestText(value);
}
std::string ToText(double value) {
    return ShortestText(value);
}

}  // namespace Arithmetic
