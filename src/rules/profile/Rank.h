#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

// The preset rivals. Each list alternates a name and a whole number.
struct RANK {
    std::vector<std::string> RoleRank;  // Writers and their wealth.
    std::vector<std::string> BookRank;  // Books and their scores.
};

// The scene script that holds the text resource "Rank".
class Rank : public Component {
public:
    static inline Ref<Rank> S;

    void Awake() override;

    RANK rank;
};
