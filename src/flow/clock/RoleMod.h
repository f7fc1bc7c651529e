#pragma once

// What the writer is doing.
enum class RoleType { Working = 0, Rest = 1, Sleep = 2 };

// An activity mode and what an hour of it brings.
struct RoleMod {
    RoleType type = RoleType::Rest;
    int enegy = 0;
    int light = 0;
};
