#pragma once

#include <string>
#include <vector>

#include "shell/util/GameEnums.h"

// The house's name for the furniture kinds. It keeps no list for DeskAndChair.
using JiajuType = FurnitureType;

// How a furniture level stands in the shop.
enum class FurnitureUnlockStatus {
    None = 0,
    Locked = 1,
    CanBuy = 2,
    Using = 3,
    Holding = 4,       // Owned, but replaced by a higher level.
    Updating = 5,      // Being delivered.
    Accelerating = 6,  // Its delivery is being finished by a video.
};

// One row of the furniture table.
struct Jia {
    std::string Num;
    std::string Level;
    std::string Buff;
    std::string Sales;  // Its price when the lists were built.
};
