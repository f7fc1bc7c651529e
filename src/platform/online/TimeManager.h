#pragma once

#include <cstdint>

// Keeps, in the role's record, the Unix second at which rewarded videos were stopped for the day.
namespace TimeManager {

void SetADRewardTime(std::int64_t timeStamp);
// 0 without a role.
std::int64_t GetADRewardTime();

}  // namespace TimeManager
