#pragma once

#include <compare>
#include <cstdint>
#include <string>

// What a calendar and a clock read at some moment, with no time zone attached.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    auto operator<=>(const DateTime&) const = default;

    // To and from milliseconds after 1970-01-01 00:00 on the same clock. Counts outside the years 1 to 9999
    // are clamped.
    static DateTime FromMilliseconds(int64_t milliseconds);
    int64_t ToMilliseconds() const;

    // The same day at 00:00.
    DateTime Date() const { return {year, month, day}; }
    DateTime AddDays(int days) const;
    // 0 is Sunday, 6 Saturday.
    int DayOfWeek() const;

    // "yyyy-MM-dd"
    std::string DateText() const;
    // "HH:mm:ss"
    std::string TimeText() const;
};
