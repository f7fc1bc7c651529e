#pragma once

#include <map>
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

// The furniture table, sorted by kind.
struct JiajuList {
    struct Kind {
        std::vector<Jia> pieces;  // In table order.
        int highestLevel = 0;
    };

    // An empty kind when the table has none such.
    const Kind& Of(JiajuType type) const;

    std::map<JiajuType, Kind> kinds;
};

// The kind of a furniture name such as "Bed"; None for an unknown one.
JiajuType FurnitureTypeOf(const std::string& name);
