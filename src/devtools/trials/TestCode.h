#pragma once

#include "engine/Engine.h"

// Logs when its node reaches a border of the screen, and on S tries out a shake of scale inside a growing parent.
class TestCode : public Component {
public:
    void Start() override;
    void Update() override;

private:
    void LogBorders() const;
    void Shake() const;

    Node obj_shake = Bind("obj_shake");
    Node obj_shakeParent = Bind("obj_shakeParent");
    float duration = node.Number("duration");
    float strength = node.Number("strength");
    float vibration = node.Number("vibration");  // Swings in one shake.
    float rdm = node.Number("rdm");              // How unevenly it swings, 0 to 1.
};
