#pragma once

#include <optional>
#include <string>

#include "records/RecordEnums.h"

// The news that the writer has grown into a new activity.
namespace ActivityUnlockTip {

// Marks every newly reached activity of a kind as announced, and answers the tip about the most demanding of them.
std::optional<std::string> Take(ActivityClassifyType kind);

}  // namespace ActivityUnlockTip
