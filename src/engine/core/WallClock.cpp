/*
 * Tells the time by the system clock until a virtual one is set, which from then on moves only by
 * Advance.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine::WallClock {
namespace {

constexpr int virtualUtcOffset = 8 * 3600;

// Microseconds keep short steps exact enough: sixty of 1/60 s add 1,000,020, where whole
// milliseconds would add 17 each, or 1,020.
std::optional<std::int64_t> virtualMicroseconds;

}  // namespace

std::int64_t Seconds() {
    return Milliseconds() / 1000;
}

std::int64_t Milliseconds() {
    using namespace std::chrono;
    if (virtualMicroseconds) return *virtualMicroseconds / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int UtcOffset(std::int64_t unixSeconds) {
    if (virtualMicroseconds) return virtualUtcOffset;
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // Includes daylight saving in force at that moment.
    return ::localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void UseVirtualTime(std::int64_t unixSeconds) {
    virtualMicroseconds = unixSeconds * 1'000'000;
}

void Advance(double seconds) {
    if (virtualMicroseconds) *virtualMicroseconds += std::llround(seconds * 1e6);
}

}  // namespace engine::WallClock
