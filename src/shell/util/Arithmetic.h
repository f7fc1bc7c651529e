#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// The game's one way each to turn a real number into a whole number or a text, and to reckon with whole numbers
// that must not overflow.
namespace Arithmetic {

// Whole numbers. All of these saturate at the ends of the result's range and turn NaN into 0.

// Drops the fraction: 2.9 gives 2, -2.9 gives -2.
int32_t Truncate(double value);
int64_t Truncate64(double value);
int32_t Floor(double value);
int32_t Ceil(double value);
// The nearest whole number, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int32_t RoundHalfEven(double value);
int64_t RoundHalfEven64(double value);
// Narrows a 64-bit count.
int32_t Saturate(int64_t value);

// Sums, differences and products of whole numbers that may sit at the ends of their range, as those read from a
// file may: they stop at the end they run past. Both operands have one type, so that no conversion hides in a call;
// name it, as in Add<int64_t>(stored, 1), where they differ.
template <std::integral Int>
Int Add(Int a, Int b);
template <std::integral Int>
Int Subtract(Int a, Int b);
template <std::integral Int>
Int Multiply(Int a, Int b);

// Texts. None of them uses an exponent, a group separator or a negative zero.

// Writes a number by a decimal pattern such as "#0.0", "0.##", "##" or "0.00%": "0" is a digit that is
// always written, "#" one that is written only when it matters, and a closing "%" scales by 100.
// Halves round away from zero, judged on the 7 (float) or 15 (double) digits the type really holds,
// so 8.45f gives "8.5" although it is stored as 8.4499998.
std::string Format(float value, std::string_view pattern);
std::string Format(double value, std::string_view pattern);

// The shortest text that reads back as the same number: 0.1f gives "0.1", 3.0f gives "3".
std::string ToText(float value);
std::string ToText(double value);

// The end of the range that an overflowing result ran past.
template <std::integral Int>
constexpr Int OverflowEnd(bool upwards) {
    return upwards ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::integral Int>
Int Add(Int a, Int b) {
    Int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return OverflowEnd<Int>(b > 0);
}

template <std::integral Int>
Int Subtract(Int a, Int b) {
    Int difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    if constexpr (std::is_signed_v<Int>) return OverflowEnd<Int>(b < 0);
    return 0;
}

template <std::integral Int>
Int Multiply(Int a, Int b) {
    Int product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    if constexpr (std::is_signed_v<Int>) return OverflowEnd<Int>((a < 0) == (b < 0));
    return std::numeric_limits<Int>::max();
}

}  // namespace Arithmetic
