#include "shell/effects/GetItemParticle.h"

REGISTER_COMPONENT(GetItemParticle);

void GetItemParticle::Init(Node, Node, Node, int) {
    engine::NotBuilt();
}
