#pragma once

#include "engine/Engine.h"

// Lays the test shortcuts over the game whenever a role is being played. Only the scene "Sandbox" has it.
class Sandbox : public Component {
public:
    void Awake() override { node.KeepAcrossScenes(); }
    void Update() override;

private:
    Node shortcuts;
};
