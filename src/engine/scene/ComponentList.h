#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Every living component in the order of creation, and the steps of their lives.
class ComponentList {
public:
    // Creates the components that the templates at and below a node name, then wakes them.
    void CreateBelow(NodeData& root);
    Component* Add(NodeData& node, ComponentFactory make);

    // Tells a node's components that it became active or inactive in the scene, or is destroyed.
    void RefreshEnabled(NodeData& node);
    void Farewell(NodeData& node);
    // Forgets destroyed components, before their memory goes.
    void DropDead();

    void Update();
    void LateUpdate();

private:
    Component* Construct(NodeData& node, ComponentFactory make);
    void Wake(Component& component);
    void RefreshEnabled(Component& component);

    std::vector<Component*> all;
};

}  // namespace engine
