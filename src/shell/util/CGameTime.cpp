/*
 * Derives the game's dates and second stamps from one wall clock read in milliseconds, so that
 * they agree with each other. Stamps in seconds are scaled back up before they become dates.
 */
#include "shell/util/CGameTime.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/TimeDateExp.h"

namespace CGameTime {
namespace {

// Saturates, since a stamp read from a save can be anything.
int64_t ToMilliseconds(int64_t seconds) {
    // Multiplying as a double cannot overflow the integer; the result is exact up to 2^53.
    return Arithmetic::Truncate64(static_cast<double>(seconds) * 1000);
}

}  // namespace

int64_t GetTimeStamp() {
    // Rounds to the nearest second, so the stamp may run up to half a second ahead: 1600 ms gives
    // 2.
    return Arithmetic::RoundHalfEven64(static_cast<double>(GetTimeStampMiliSecond()) / 1000);
}

int64_t GetTimeStampMiliSecond() {
    return engine::WallClock::Milliseconds();
}

DateTime Now() {
    return TimeDateExp::GetDateTime13(GetTimeStampMiliSecond());
}

DateTime GetDateTimeByTimeStamp(int64_t seconds) {
    return TimeDateExp::GetDateTime13(ToMilliseconds(seconds));
}

int64_t GetTo24TimeStamp(const DateTime& date) {
    // Counts to 23:59:59, not to midnight: at 23:59:30 of that day 29 are left. An earlier day
    // gives a negative number.
    const DateTime lastSecond{date.year, date.month, date.day, 23, 59, 59};
    return (lastSecond.ToMilliseconds() - Now().ToMilliseconds()) / 1000;
}

int64_t GetTo24TimeStampByTimeStamp(int64_t seconds) {
    const int64_t left = GetTo24TimeStamp(DateTime::FromMilliseconds(ToMilliseconds(seconds)));
    engine::Log::Info("举例24点还有{}", left);
    return left;
}

}  // namespace CGameTime
