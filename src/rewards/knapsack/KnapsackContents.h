#pragma once

#include <vector>

#include "records/RoleInfo.pb.h"

// What the knapsack's tabs list, in display order. The stacks are copies.
namespace KnapsackContents {

// An inventory's items, higher kinds first and then by id.
std::vector<RoleData::ItemData> Items(bool isPublic);
// The role's theme cards, then an empty stack for each theme it lacks; both rarest first and then by id.
std::vector<RoleData::ItemData> Themes();

}  // namespace KnapsackContents
