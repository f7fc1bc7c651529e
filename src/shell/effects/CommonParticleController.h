#pragma once

#include "engine/Engine.h"

enum class CommonParticleType { none = 0, ShowStar = 1, OnClick = 2 };

// A short sparkle that returns itself to its temporary pool, Particle_ShowStar or Particle_OnClick.
class CommonParticleController : public Component {
public:
    // With `callAtEnd`, a star raises EventDef::ParticleStar as it ends.
    void Init(CommonParticleType particleType, bool callAtEnd);

    void OnEnable() override;
    void Update() override;

private:
    float lifeTime = 0;
    CommonParticleType type = CommonParticleType::none;
    bool willCall = false;
};
