#pragma once

#include "engine/Engine.h"

// The scene script that opens the writer's profile and the wealth ranking.
class RoleMessage : public Component {
public:
    void CreatWin();
};
