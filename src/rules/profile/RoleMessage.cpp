#include "rules/profile/RoleMessage.h"

REGISTER_COMPONENT(RoleMessage);

void RoleMessage::CreatWin() {
    engine::NotBuilt();
}
