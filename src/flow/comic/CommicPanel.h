#pragma once

#include "shell/panels/PanelBase.h"

// The opening comic, which leads on to character creation.
class CommicPanel : public PanelBase {
public:
    // The save slot of the new game.
    void Init(int slot);
};
