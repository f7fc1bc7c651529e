#pragma once

#include <vector>

#include "engine/Engine.h"
#include "rules/profile/RoleRank.h"

// The scene script that opens the writer's profile and the wealth ranking.
class RoleMessage : public Component {
public:
    static constexpr const char* Role_message = "Windows/RoleMessage";

    void CreatWin();

private:
    // Lists the rich writers, and the player after them.
    void GetStart();
    // Fill the window's two halves: the profile, and the ranking.
    static void Role1(Node profile);
    void Role2(Node ranking);

    std::vector<RoleRank> Rolerank;
};
