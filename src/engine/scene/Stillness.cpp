/*
 * Decides what stands still during a hold by comparing places among the front's siblings, and
 * keeps track of whom the present code runs for. The hold is a front and a lifetime that IsHolding
 * tests for life, so nothing needs to clear them when either dies. Running objects nest: each puts
 * back the standing it found, so they must end in reverse order of creation.
 */
#include "engine/scene/Stillness.h"

#include <algorithm>

#include "engine/scene/NodeData.h"
#include "engine/scene/World.h"

namespace engine::Stillness {
namespace {

enum Standing { front, nowhere, still };

Node heldFront;
Lifetime holdLasting;
int running = front;

int SiblingIndexOf(const NodeData& node) {
    const auto& siblings = node.parent->children;
    return static_cast<int>(std::ranges::find(siblings, &node, &std::unique_ptr<NodeData>::get) - siblings.begin());
}

bool InFront(const NodeData& node, const NodeData& frontNode) {
    // Climbs to the ancestor that is a sibling of the front. With the front at index 2, whatever
    // lies in siblings 2 and up is in front, while the front's own parent never meets the test and
    // stands still.
    for (const NodeData* each = &node; each; each = each->parent) {
        if (each->parent == frontNode.parent) return SiblingIndexOf(*each) >= SiblingIndexOf(frontNode);
    }
    return false;
}

int StandingOf(const NodeData* place) {
    if (!place) return IsHolding() ? nowhere : front;
    return IsStill(*place) ? still : front;
}

}  // namespace

void Hold(Node front, Lifetime lasting) {
    heldFront = front;
    holdLasting = lasting;
}

void Release() {
    heldFront = {};
    holdLasting = {};
}

bool IsHolding() {
    // A front that has been detached has no siblings left to compare with, so the hold counts as
    // over.
    return holdLasting.Alive() && heldFront && heldFront.Data()->parent;
}

bool IsStill(const NodeData& node) {
    return IsHolding() && !InFront(node, *heldFront.Data());
}

bool IsStill(const QQuickItem* item) {
    if (!IsHolding() || !item) return false;
    const NodeData* node = NodeAround(item).Data();
    return node && IsStill(*node);
}

bool IsStill(Lifetime owner) {
    const auto* place = static_cast<const NodeData*>(owner.Place());
    return place && IsStill(*place);
}

Running::Running() : outer(std::exchange(running, IsHolding() ? nowhere : front)) {}

Running::Running(const NodeData& place) : outer(std::exchange(running, StandingOf(&place))) {}

Running::Running(Lifetime owner)
    : outer(std::exchange(running, StandingOf(static_cast<const NodeData*>(owner.Place())))) {}

Running::~Running() {
    running = outer;
}

bool RunningStill() {
    return running == still;
}

bool RunningInFront() {
    // The hold may have ended since the standing was noted.
    return running == front || !IsHolding();
}

void PlaceBesideFront(NodeData& node) {
    if (RunningInFront() || !node.parent || &node == heldFront.Data()) return;
    if (node.parent != heldFront.Data()->parent) return;
    // A node newly put into a parent is last there and so above the front. Taking the front's
    // index moves it beneath.
    Node(&node).SetSiblingIndex(heldFront.SiblingIndex());
}

}  // namespace engine::Stillness
