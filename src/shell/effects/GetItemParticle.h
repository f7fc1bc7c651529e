#pragma once

#include "engine/Engine.h"

// Sparks that burst from one node and home in on another. It returns itself to the temporary pool Particle_GetLight.
class GetItemParticle : public Component {
public:
    // With a count of 0 nothing shows.
    void Init(Node parentTrans, Node fromTrans, Node toTrans, int count);
};
