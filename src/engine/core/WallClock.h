#pragma once

#include <cstdint>

// The device's date and time. Tests and tools replace it with a virtual clock that moves with the frames.
namespace engine::WallClock {

// Time since 1970 (UTC).
std::int64_t Seconds();
std::int64_t Milliseconds();

// Seconds that local time is ahead of UTC at the given moment. The virtual clock lives at UTC+8.
int UtcOffset(std::int64_t unixSeconds);

// Monday 2 March 2026, ten in the morning, local time.
inline constexpr std::int64_t virtualStart = 1772416800;

void UseVirtualTime(std::int64_t unixSeconds = virtualStart);
// Moves the virtual clock, backwards too. The real one is left alone.
void Advance(double seconds);

}  // namespace engine::WallClock
