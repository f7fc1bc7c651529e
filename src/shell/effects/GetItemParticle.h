#pragma once

#include "engine/Engine.h"

// Sparks that burst from one node and home in on another. It returns itself to the temporary pool Particle_GetLight.
class GetItemParticle : public Component {
public:
    // With a count of 0 nothing shows.
    void Init(Node parentTrans, Node fromTrans, Node toTrans, int count);

    void Update() override;

private:
    void Steer();
    void ReturnToPool();

    Particles particleSys = Bind("particleSys");
    float delayTime = node.Number("delayTime");  // Seconds of free flight.
    float delayTimer = 0;
    Node target;
};
