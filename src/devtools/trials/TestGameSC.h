#pragma once

#include "engine/Engine.h"

// Eight buttons that add money, from ten thousand up by tens, without reporting it to the statistics.
class TestGameSC : public Component {
public:
    void Start() override;
};
