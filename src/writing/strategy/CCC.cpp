#include "writing/strategy/CCC.h"

REGISTER_COMPONENT(CCC);

void CCC::Awake() {
    S = this;
}

void CCC::ChoosedAllFunction() {
    engine::NotBuilt();
}
