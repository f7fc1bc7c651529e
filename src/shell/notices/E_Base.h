#pragma once

#include "engine/Engine.h"

// The base of the event scenes, which the NPC dialog opens and waits for.
class E_Base : public Component {
public:
    // Hands control back to the dialog: its next notice shows, or time flows again. A scene calls this as it closes.
    virtual void CloseEvent();
};
