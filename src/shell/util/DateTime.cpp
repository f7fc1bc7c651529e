/*
 * Converts between calendar fields and a count of milliseconds, and derives day steps, weekdays
 * and texts from them. AddDays goes through the count and back, so month ends, leap years and
 * clamping are left to the two conversions.
 */
#include "shell/util/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

namespace chrono = std::chrono;

namespace {

constexpr int64_t firstMillisecond = -62'135'596'800'000;  // 0001-01-01 00:00:00.000
constexpr int64_t lastMillisecond = 253'402'300'799'999;   // 9999-12-31 23:59:59.999
constexpr int64_t millisecondsPerDay = 86'400'000;

chrono::sys_days DayOf(const DateTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

}  // namespace

DateTime DateTime::FromMilliseconds(int64_t milliseconds) {
    const chrono::milliseconds sinceEpoch(std::clamp(milliseconds, firstMillisecond, lastMillisecond));
    // Rounds down, not towards zero, so moments before 1970 keep a positive time of day: -1 gives
    // 1969-12-31 and 23:59:59.999.
    const auto days = chrono::floor<chrono::days>(sinceEpoch);
    const chrono::year_month_day date{chrono::sys_days(days)};
    const chrono::hh_mm_ss time(sinceEpoch - days);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

// The fields are not checked. An hour of 24 carries into the next day, and a day past the end of
// its month runs into the next one: 31 April counts as 1 May.
int64_t DateTime::ToMilliseconds() const {
    const auto moment = DayOf(*this) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second) +
                        chrono::milliseconds(millisecond);
    return moment.time_since_epoch().count();
}

DateTime DateTime::AddDays(int days) const {
    return FromMilliseconds(ToMilliseconds() + days * millisecondsPerDay);
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

std::string DateTime::DateText() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string DateTime::TimeText() const {
    return fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
}
