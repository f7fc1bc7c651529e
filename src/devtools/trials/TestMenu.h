#pragma once

#include "engine/Engine.h"
#include "engine/device/Sound.h"

// A sound check: a chime plays at the start and whenever W is let go; S cuts it off.
class TestMenu : public Component {
public:
    void Start() override;
    void Update() override;

    engine::SoundSource audio{node};
};
