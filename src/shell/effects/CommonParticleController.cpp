/*
 * Counts down while enabled, then hands the node to the pool that matches its type. A star may
 * announce its end after that.
 */
#include "shell/effects/CommonParticleController.h"

#include "shell/events/EventCenter.h"
#include "shell/pools/ObjectPoolManager.h"

REGISTER_COMPONENT(CommonParticleController);

namespace {

constexpr float sparkleSeconds = 0.3F;

}  // namespace

void CommonParticleController::Init(CommonParticleType particleType, bool callAtEnd) {
    type = particleType;
    willCall = callAtEnd;
}

void CommonParticleController::OnEnable() {
    // Set on enabling, so a node reused from the pool gets its full time again.
    lifeTime = sparkleSeconds;
}

void CommonParticleController::Update() {
    lifeTime -= Frame::Delta();
    // Without a type there is no pool to choose, so an expired node waits for Init.
    if (lifeTime > 0 || type == CommonParticleType::none) return;

    const bool isStar = type == CommonParticleType::ShowStar;
    ObjectPoolManager::Instance().DisappearObjectToPool(
        isStar ? ObjectPoolSingle::Particle_ShowStar : ObjectPoolSingle::Particle_OnClick, node, true);
    if (isStar && willCall) EventCenter::Call<EventDef::ParticleStar>(1);
}
