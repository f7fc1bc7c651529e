#pragma once

#include "engine/scene/Layer.h"

class QQuickItem;

namespace engine {

struct NodeData;

// Draws a node above everything else. Its item moves into a stand-in for its parent on top of the stage, while a
// placeholder keeps its place at home.
namespace Lifting {

void Lift(NodeData& node, Layer layer);
void Lower(NodeData& node);
// Keeps the stand-ins where the real parents are.
void Follow();
// The item that stands at the node's place in the tree: its own, or the placeholder.
QQuickItem* PlaceOf(const NodeData& node);

}  // namespace Lifting
}  // namespace engine
