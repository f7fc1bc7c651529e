#include "writing/popups/WriteEff.h"

REGISTER_COMPONENT(WriteEff);

void WriteEff::Awake() {
    S = this;
}

void WriteEff::CreatZimu(int) {
    engine::NotBuilt();
}

void WriteEff::CreatLight() {
    engine::NotBuilt();
}

void WriteEff::CreatKeng() {
    engine::NotBuilt();
}
