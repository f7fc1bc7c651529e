/*
 * Plays a burst of sparks that fly freely at first and are then steered to a target frame by
 * frame. Init places the node and resets the timer for each use, and Update returns the node to
 * the pool when the time is up.
 */
#include "shell/effects/GetItemParticle.h"

#include "shell/pools/ObjectPoolManager.h"

REGISTER_COMPONENT(GetItemParticle);

namespace {

constexpr float effectSeconds = 4;
constexpr float homingSpeed = 1000;
constexpr float steering = 0.2F;
constexpr float arrivalDistance = 7;

}  // namespace

void GetItemParticle::Init(Node parentTrans, Node fromTrans, Node toTrans, int count) {
    if (count <= 0) return ReturnToPool();
    node.SetParent(parentTrans);
    node.SetWorldPosition(fromTrans.WorldPosition());
    target = toTrans;
    // A reused node still holds the time of its last flight, which would end the new one at once.
    delayTimer = 0;
    particleSys.Play(count);
}

void GetItemParticle::Update() {
    if (delayTimer >= effectSeconds) return ReturnToPool();
    delayTimer += Frame::Delta();
    if (delayTimer > delayTime && target) Steer();
}

void GetItemParticle::Steer() {
    // Spark positions count from the particle system, so the target is expressed that way too.
    const Vec2 goal = target.WorldPosition() - particleSys.WorldPosition();
    for (engine::Particle& spark : particleSys.Live()) {
        const Vec2 way = goal - spark.position;
        // One that would overshoot in this frame has arrived too, or it would circle the target.
        if (way.Length() <= std::max(arrivalDistance, spark.velocity.Length() * Frame::Delta())) {
            spark.life = 0;
        } else {
            // Each frame closes a fifth of the gap to the homing velocity, which bends the path:
            // from rest the speed goes to 200, then 360. The distance is above 7 here, so the
            // division never meets zero.
            spark.velocity = spark.velocity + (way * (homingSpeed / way.Length()) - spark.velocity) * steering;
        }
    }
}

void GetItemParticle::ReturnToPool() {
    ObjectPoolManager::Instance().DisappearObjectToPool(ObjectPoolSingle::Particle_GetLight, node, true);
}
