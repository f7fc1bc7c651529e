#pragma once

#include "engine/core/Lifetime.h"

// The one road from the title into a running game: loads or creates the records, repairs them, opens the main screen
// and starts the clock. It answers EventDef::InitRole.
class InitRoleCommand : public engine::Owner {
public:
    static constexpr int newRole = -1;

    void OnHandle(int index) { Execute(index); }
    // `index` is a save slot, 0 to 5, or newRole.
    void Execute(int index);
};
