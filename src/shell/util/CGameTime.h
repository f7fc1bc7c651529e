#pragma once

#include <cstdint>

#include "shell/util/DateTime.h"

// The device's real-time clock. The game's own calendar and the server's time are kept elsewhere.
namespace CGameTime {

// Now.
// Unix seconds, rounded to the nearest.
int64_t GetTimeStamp();
int64_t GetTimeStampMiliSecond();
// The local date and time.
DateTime Now();

// The local date and time of a Unix time in seconds.
DateTime GetDateTimeByTimeStamp(int64_t seconds);

// Whole seconds from the local now until 23:59:59 of a day; negative once that has passed.
int64_t GetTo24TimeStamp(const DateTime& date);
// The day is the UTC calendar day of the Unix time.
int64_t GetTo24TimeStampByTimeStamp(int64_t seconds);

}  // namespace CGameTime
