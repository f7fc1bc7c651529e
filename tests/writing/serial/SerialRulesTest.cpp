/*
 * Pins the number rules of a serial at their rounding points and bounds.
 */
#include "writing/serial/SerialRules.h"

#include <gtest/gtest.h>

using namespace SerialRules;

TEST(SerialRules, FansFollowTheWriterMoreReadilyToAKnownSite) {
    // The site itself brings a thousandth, 100; a quarter of the fans follow, or half to a known
    // site, cut to whole readers (3 fans give 0) and capped at a tenth of the site, 10'000.
    EXPECT_EQ(StartReaders(4000, 100'000, false), 1100);
    EXPECT_EQ(StartReaders(4000, 100'000, true), 2100);
    EXPECT_EQ(StartReaders(3, 100'000, false), 100);
    EXPECT_EQ(StartReaders(1e12, 100'000, true), 10'100);
}

TEST(SerialRules, SoaringDoublesGainsOnly) {
    // EXPECT_EQ compares exactly, so these digits hold the rule to its single precision
    // arithmetic.
    EXPECT_EQ(ScoreChange(LightChooseType::Positive, false), 0.20000004768371582);
    EXPECT_EQ(ScoreChange(LightChooseType::Much, true), 0.7999999523162842);
    EXPECT_EQ(ScoreChange(LightChooseType::Little, true), -0.5);
    EXPECT_EQ(ScoreChange(LightChooseType{9}, false), -0.5);
}

TEST(SerialRules, APremiereIsTenDaysOffAcrossMonthsAndYears) {
    // Every month counts 30 days: 25 + 10 = 35 becomes day 5 of the next.
    EXPECT_EQ(PremiereDate({3, 20}), (Date{3, 30}));
    EXPECT_EQ(PremiereDate({3, 21}), (Date{4, 1}));
    EXPECT_EQ(PremiereDate({12, 25}), (Date{1, 5}));
    for (int today = 1; today <= 30; ++today) EXPECT_EQ(DaysUntil(PremiereDate({1, today}).day, today), 10);
}

TEST(SerialRules, AFilmsSuccessStaysWithinItsBounds) {
    EXPECT_FLOAT_EQ(MovieSuccess(300, 20, 1000), 1.2F);
    EXPECT_EQ(MovieSuccess(9000, 20, 1000), 2);
    EXPECT_EQ(MovieSuccess(0, 20, 0), 0.5);
}
