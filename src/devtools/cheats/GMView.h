#pragma once

#include "devtools/cheats/CheatPanel.h"

// The full cheat panel, which a two-second hold opens in debug mode.
class GMView : public CheatPanel {
private:
    void BindOwnButtons() override;
};
