#include "career/letters/Hetong.h"

REGISTER_COMPONENT(Hetong);

void Hetong::Awake() {
    S = this;
}

void Hetong::CreatHetong() {
    engine::NotBuilt();
}
