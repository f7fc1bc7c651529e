#pragma once

#include "engine/Engine.h"

// Where a desk stands in each house, and where the writer sits at it. `desk` is the stored desk value.
namespace DeskLayout {

Vec2 GetPadLocalPos(int desk, int houseLevel);
Vec2 GetPadRoleParentPos(int desk, int houseLevel);

}  // namespace DeskLayout
