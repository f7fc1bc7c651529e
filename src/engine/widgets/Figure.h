#pragma once

#include <span>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// An animated tree of parts with named clips. Its time runs while it is active, drawn or not.
class Figure : public Node {
public:
    Figure() = default;
    Figure(Node node);

    // Shows the figure template at a resource path in this one's place, fitted to its size, and starts its
    // `autoplay` clip. An empty path shows nothing.
    void Load(const std::string& path) const;

    // Starts a clip, dropping the queue and its callbacks. A clip the figure lacks is a defect.
    void Play(const std::string& clip, bool loop) const;
    // Starts a clip when the one before it reaches its end; with a delay, that many seconds after the one before it
    // began instead, cutting it short, or holding its last pose until then (at once when that time is past).
    void Queue(const std::string& clip, bool loop, float delay = 0) const;
    // Runs each time the clip played or queued last reaches its end.
    void OnComplete(Lifetime owner, Action action) const;
    // Back to the resting pose.
    void Stop() const;

    void Seek(float seconds) const;
    void SetSpeed(float speed) const;

    std::string Clip() const;
    bool HasClip(const std::string& clip) const;
    float Duration(const std::string& clip) const;
};

// One flying sprite of an Emitter, from the emitter's centre, y up.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 0;  // Set it to 0 to remove the particle.
    float angle = 0;
    float spin = 0;
    int picture = 0;
};

// An Emitter. With `autoplay` it bursts whenever it becomes active.
class Particles : public Node {
public:
    Particles() = default;
    Particles(Node node);

    // Replaces the live particles by a new burst; without a count, the template's.
    void Play(int count = -1) const;
    void Clear() const;
    // The live particles, for steering. Valid until the next step.
    std::span<Particle> Live() const;
};

}  // namespace engine
