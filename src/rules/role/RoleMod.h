#pragma once

// What the writer is doing. The clock and the writing desk switch between them.
enum class RoleType { Working = 0, Rest = 1, Sleep = 2 };

// One mode of the writer, with what an hour of it does.
struct RoleMod {
    RoleType type = RoleType::Rest;
    int enegy = 0;  // Energy gained, or lost, each game hour.
    int light = 0;
};
