#pragma once

#include "engine/Engine.h"

class GMView;

// Sits on "Canvas". In debug mode a long press opens the cheat panel, from which the interface can be hidden.
class UIHider : public Component {
public:
    void HideAndShowUI();

    void Update() override;

private:
    void ShowCheatPanel();

    bool uiIsShown = true;
    Node offlineBubble;
    bool gmClockIsRunning = false;
    float gmClock = 0;
    Ref<GMView> gmPanel;
};
