#include "shell/effects/Move.h"

REGISTER_COMPONENT(Move);

void Move::CreatMo() {
    engine::NotBuilt();
}

void Move::CloseMove() {
    engine::NotBuilt();
}

void Move::Awake() {
    S = this;
}
