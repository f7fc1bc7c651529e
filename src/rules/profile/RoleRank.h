#pragma once

#include <cstdint>
#include <string>

// One row of the writers' wealth ranking.
struct RoleRank {
    std::string Name;
    std::int64_t Money = 0;
};
