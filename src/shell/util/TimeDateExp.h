#pragma once

#include <cstdint>

#include "shell/util/DateTime.h"

// Conversions between Unix time and calendar readings.
namespace TimeDateExp {

inline constexpr DateTime UNIX_EPOCH{};

// What the device's calendar and clock read at a Unix time in milliseconds.
DateTime GetDateTime13(int64_t milliseconds);

// The distance from UNIX_EPOCH to a reading. No zone shift is applied, so these do not undo GetDateTime13.
int32_t ToTimeStamp(const DateTime& dateTime);
int64_t ToTimeStamp13(const DateTime& dateTime);

}  // namespace TimeDateExp
