#include "writing/income/ShouruList.h"

REGISTER_COMPONENT(ShouruList);

void ShouruList::Awake() {
    S = this;
}

void ShouruList::CreatList() {
    engine::NotBuilt();
}
