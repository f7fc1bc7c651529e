#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"

class QQuickItem;

namespace engine {

struct NodeData;

// A hold on the frame. While it lasts, time runs only from its front on: for the front node, what lies inside it, and
// the siblings that come after it. Everything else stands still. Its components see a frame of no length and neither
// the finger nor the keys; its routines, timers, tweens, figures, particles and scrolling wait where they are; a text
// field there keeps its text and takes no keys. What an owner that stands nowhere (a service) owns runs on.
//
// What opens beside the front while the front is not the one running (a timer, a reply, a step beneath) goes beneath
// it, to wait there with the rest; what the front's own taps and steps open comes above it. One hold stands at a time.
namespace Stillness {

// In place of any hold before. It ends by itself once `lasting` dies or the front is gone.
void Hold(Node front, Lifetime lasting);
void Release();
bool IsHolding();

// Whether something stands still now: a node, the node that an item is in, or what an owner owns.
bool IsStill(const NodeData& node);
bool IsStill(const QQuickItem* item);
bool IsStill(Lifetime owner);

// For the engine's own use. The frame marks what it runs for as long as one of these lasts: a step of its own, in
// which what stands nowhere runs, or a component's, a routine's, a timer's or a tween's step, by its place.
class Running {
public:
    Running();  // The frame's own step.
    explicit Running(const NodeData& place);
    explicit Running(Lifetime owner);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int outer;
};

// Whether what runs now stands still; whether it is in front, as the player's own touch between frames is.
bool RunningStill();
bool RunningInFront();

// Where a node just put into a parent belongs: beneath the front, when it came beside it from what is not in front.
void PlaceBesideFront(NodeData& node);

}  // namespace Stillness
}  // namespace engine
