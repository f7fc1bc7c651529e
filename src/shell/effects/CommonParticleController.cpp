#include "shell/effects/CommonParticleController.h"

REGISTER_COMPONENT(CommonParticleController);

void CommonParticleController::Init(CommonParticleType, bool) {
    engine::NotBuilt();
}
