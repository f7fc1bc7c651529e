/*
 * Converts between Unix milliseconds and calendar readings, adding the device's UTC offset only on
 * the way to a reading.
 */
#include "shell/util/TimeDateExp.h"

#include "engine/core/WallClock.h"
#include "shell/util/Arithmetic.h"

namespace TimeDateExp {

DateTime GetDateTime13(int64_t milliseconds) {
    const int64_t utc = DateTime::FromMilliseconds(milliseconds).ToMilliseconds();  // within the calendar's range
    return DateTime::FromMilliseconds(utc + engine::WallClock::UtcOffset(utc / 1000) * int64_t{1000});
}

int32_t ToTimeStamp(const DateTime& dateTime) {
    // The division drops the fraction toward zero: 1999 ms gives 1, and -1999 gives -1.
    return Arithmetic::Saturate(ToTimeStamp13(dateTime) / 1000);
}

int64_t ToTimeStamp13(const DateTime& dateTime) {
    return dateTime.ToMilliseconds() - UNIX_EPOCH.ToMilliseconds();
}

}  // namespace TimeDateExp
