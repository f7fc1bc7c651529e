#pragma once

#include "devtools/cheats/CheatPanel.h"

// A reduced cheat panel with milder amounts. Nothing in the game opens it.
class SunmoraGMView : public CheatPanel {
private:
    void BindOwnButtons() override;
};
