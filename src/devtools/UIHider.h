#pragma once

#include "engine/Engine.h"

// Sits on "Canvas". In debug mode a long press opens the cheat panel, from which the interface can be hidden.
class UIHider : public Component {
public:
    void HideAndShowUI();
};
