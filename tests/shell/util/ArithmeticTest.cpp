/*
 * Pins down the edges of number handling: conversions and sums that stop at the end of their
 * type's range instead of wrapping, and the rounding and digits of numbers turned into text.
 */
#include "shell/util/Arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Arithmetic;

TEST(Arithmetic, WholeNumbersSaturate) {
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(3e9), INT32_MAX);
    EXPECT_EQ(Truncate(-INFINITY), INT32_MIN);
    EXPECT_EQ(Truncate(NAN), 0);
    // This double is 2^63, one more than INT64_MAX, and casting it directly would be undefined.
    EXPECT_EQ(Truncate64(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

TEST(Arithmetic, SumsDifferencesAndProductsStopAtTheEndTheyRunPast) {
    EXPECT_EQ(Add<int64_t>(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(Add<int64_t>(INT64_MIN, -1), INT64_MIN);
    // Operands of opposite sign cannot overflow, so the exact sum must come back.
    EXPECT_EQ(Add<int64_t>(INT64_MAX, INT64_MIN), -1);
    EXPECT_EQ(Add(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(Add<uint64_t>(UINT64_MAX, 2), UINT64_MAX);
    EXPECT_EQ(Subtract<int64_t>(1, INT64_MIN), INT64_MAX);
    EXPECT_EQ(Subtract<int64_t>(-2, INT64_MAX), INT64_MIN);
    EXPECT_EQ(Subtract<uint64_t>(1, 2), 0U);
    EXPECT_EQ(Multiply<int64_t>(INT64_MAX, 3), INT64_MAX);
    EXPECT_EQ(Multiply<int64_t>(INT64_MIN, 3), INT64_MIN);
    // The product would be 2^63, one past the upper end.
    EXPECT_EQ(Multiply<int64_t>(INT64_MIN, -1), INT64_MAX);
    EXPECT_EQ(Multiply<int64_t>(-4, 3), -12);
}

TEST(Arithmetic, DecimalPatterns) {
    // Halves round away from zero, and a result that rounds to zero loses its minus sign. 8.45f is
    // stored slightly below 8.45 yet must give 8.5, so rounding goes by the decimal digits and not
    // by the binary value.
    const struct {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {8.45f, "#0.0", "8.5"},
        {0.25f, "#0.0", "0.3"},
        {-0.25f, "#0.0", "-0.3"},
        {9.96f, "#0.0", "10.0"},
        {0, "#0.0", "0.0"},
        {-0.04f, "#0.0", "0.0"},
        {0.05f, "#0.0", "0.1"},
        {0.0004f, "0.00", "0.00"},
        {2.5f, "#0", "3"},
        {1e9f, "0", "1000000000"},
        {0, "##", ""},
        {7, "00", "07"},
        {5, "0.##", "5"},
        {5.104f, "0.##", "5.1"},
        {0.12345f, "0.00%", "12.35%"},
        {0, "0%", "0%"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
    // A double keeps digits here that a float would already have lost.
    EXPECT_EQ(Format(123456789.125, "0.00"), "123456789.13");
}

TEST(Arithmetic, ShortestText) {
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(-0.0f), "0");
    EXPECT_EQ(ToText(3e6), "3000000");
}
