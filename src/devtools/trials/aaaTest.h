#pragma once

#include "engine/Engine.h"

// Two shortcuts into a running game: the strategy window, and the end of a house move.
class aaaTest : public Component {
public:
    void Start() override;
};
