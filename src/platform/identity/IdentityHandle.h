#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/util/DateTime.h"

enum class Age { Age8 = 0, Age16 = 1, Age18 = 2 };

// The rules that depend on the player's age. Dates are texts of the form "yyyy-MM-dd"; a birth date that is none meets
// no age.
class IdentityHandle {
public:
    static constexpr int noLimit = -1;

    static IdentityHandle& Instance();

    // The birth date inside a resident number; empty when the number is too short.
    static std::string ExtractIDCard18(std::string_view number);
    static std::string ExtractIDCard15(std::string_view number);
    // None for a day that no calendar has.
    static std::optional<DateTime> ParseDate(std::string_view text);
    static int WholeYears(const DateTime& birth, const DateTime& now);

    // Ages, as of the device's today.
    static bool IsMeetAge(std::string_view birthDate, Age age);
    static bool IsMeetAge8(std::string_view birthDate) { return IsMeetAge(birthDate, Age::Age8); }
    static bool IsMeetAge18(std::string_view birthDate) { return IsMeetAge(birthDate, Age::Age18); }
    static bool IsMeetAge8To16(std::string_view birthDate);
    static bool IsMeetAge16To18(std::string_view birthDate);

    // Seconds of play on a date, and yuan of top-ups at once and in a month.
    std::int64_t LimitGameTotalTime(const DateTime& date, std::string_view birthDate) const;
    static int SingleTopUpAmount(std::string_view birthDate);
    static int MonthTopUpAmount(std::string_view birthDate);

    // Adds the dates, joined by ",", of the holiday file in the data folder.
    void ReadHolidayDay();
    bool IsHolidayByDate(const DateTime& date) const;

    std::vector<std::string> holidayDayList;

private:
    IdentityHandle();
};
