/*
 * Moves its node under gravity, once per Update.
 */
#include "engine/motion/TossedBody.h"

#include "engine/scene/Frame.h"

namespace engine {

REGISTER_COMPONENT(TossedBody);

void TossedBody::Update() {
    constexpr float gravity = 9.81F;
    const Vec2 before = velocity;
    velocity.y -= gravity * gravityScale * Frame::Delta();
    // The mean of old and new velocity gives the exact fall at any frame rate.
    node.SetPosition(node.Position() + (before + velocity) * (Frame::Delta() * unitsPerMetre / 2));
}

}  // namespace engine
