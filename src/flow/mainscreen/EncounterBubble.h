#pragma once

#include <cstdint>

#include "engine/Engine.h"

// The bubble that offers the pending random encounter for a while, and lets it go when the player does not come.
class EncounterBubble : public Component {
public:
    // Takes up an encounter that was pending when the role was saved. One that was already offered is lost.
    void Init();
    void Show(bool show);

private:
    void StartCountdown();

    Figure skele_rdmEButton = Bind("skele_rdmEButton");
    std::uint64_t timerManagerTaskId = 0;
};
