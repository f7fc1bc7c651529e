#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Flies its node under gravity, as a body of mass 1. Pushes are in metres and seconds. The template may set
// `gravityScale` (1) and `unitsPerMetre` (60).
class TossedBody : public Component {
public:
    // A blow: changes the velocity by this much.
    void AddImpulse(Vec2 impulse) { velocity = velocity + impulse; }
    // A force that acts for one fixed step.
    void AddForce(Vec2 force) { AddImpulse(force * FixedStep::length); }

    void Update() override;

    Vec2 velocity;
    float gravityScale = node.Number("gravityScale", 1);
    float unitsPerMetre = node.Number("unitsPerMetre", 60);
};

}  // namespace engine
