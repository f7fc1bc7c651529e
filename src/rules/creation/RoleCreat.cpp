#include "rules/creation/RoleCreat.h"

REGISTER_COMPONENT(RoleCreat);

void RoleCreat::BackToMenu() {
    engine::NotBuilt();
}
