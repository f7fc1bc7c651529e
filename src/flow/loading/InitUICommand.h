#pragma once

#include "engine/core/Lifetime.h"
#include "shell/events/EventPayloads.h"

// Opens the main screen half-way through loading a role. It answers EventDef::InitUI.
class InitUICommand : public engine::Owner {
public:
    void OnHandle(NoPayload);
};
