#pragma once

#include "engine/Engine.h"

// Opens and closes the "Motive" overlay of the book-creation screen.
class Move : public Component {
public:
    static inline Ref<Move> S;

    void CreatMo();
    void CloseMove();

    void Awake() override;
};
