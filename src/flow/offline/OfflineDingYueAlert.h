#pragma once

#include "engine/Engine.h"

// The bubble over the bookcase that shows what was earned while the player was away. It comes from the temporary pool
// of its name, and at most one exists.
class OfflineDingYueAlert : public Component {
public:
    static constexpr const char* templatePath = "Main/OfflineDingYueAlert";

    // Places the bubble and shows the amount, or returns it to its pool while there is nothing to earn from.
    void Init();
};
