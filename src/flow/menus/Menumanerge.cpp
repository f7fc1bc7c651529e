#include "flow/menus/Menumanerge.h"

REGISTER_COMPONENT(Menumanerge);

void Menumanerge::OpenMenu() {
    engine::NotBuilt();
}

void Menumanerge::Awake() {
    S = this;
}
