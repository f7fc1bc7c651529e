/*
 * Checks calendar readings and day countdowns on the virtual clock, which each test switches on
 * first so that the results do not depend on the real time.
 */
#include "shell/util/CGameTime.h"

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "shell/util/TimeDateExp.h"

namespace {

// The virtual clock starts on Monday 2026-03-02 at 10:00, eight hours ahead of UTC.
constexpr int64_t start = engine::WallClock::virtualStart;
constexpr int64_t hour = 3600;

TEST(CGameTime, CalendarReadingsAreLocal) {
    engine::WallClock::UseVirtualTime();
    const DateTime early = TimeDateExp::GetDateTime13((start - 9 * hour) * 1000);  // still Sunday in UTC
    EXPECT_EQ(early.DateText(), "2026-03-02");
    EXPECT_EQ(early.TimeText(), "01:00:00");
    EXPECT_EQ(early.DayOfWeek(), 1);
    // Two days back from 2 March crosses into a February of 28 days.
    EXPECT_EQ(early.AddDays(-2).DateText(), "2026-02-28");
    EXPECT_EQ(TimeDateExp::ToTimeStamp(DateTime::FromMilliseconds(start * 1000)), start);
    // A stamp far beyond the calendar ends in year 9999 instead of overflowing.
    EXPECT_EQ(CGameTime::GetDateTimeByTimeStamp(INT64_MAX).year, 9999);
}

TEST(CGameTime, SecondsRoundAndCountDownToTheEndOfADay) {
    engine::WallClock::UseVirtualTime();
    // The day ends at 23:59:59, which is 14 hours less one second after 10:00.
    EXPECT_EQ(CGameTime::GetTo24TimeStamp(CGameTime::Now()), 14 * hour - 1);
    EXPECT_EQ(CGameTime::GetTo24TimeStampByTimeStamp(start - 9 * hour), -10 * hour - 1);
    engine::WallClock::Advance(0.75);
    // The added 0.75 s rounds up to a whole second.
    EXPECT_EQ(CGameTime::GetTimeStamp(), start + 1);
}

}  // namespace
