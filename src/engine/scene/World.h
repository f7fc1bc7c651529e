#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/scene/ComponentList.h"
#include "engine/scene/NodeData.h"

namespace engine {

// The tree of all nodes: how they come to be, move and go.
class World {
public:
    static World& Instance();
    static void Close();

    World();

    // The nameless node above the top level.
    NodeData& Top() { return top; }
    // The node to put things under: a living node's data, else the top.
    NodeData& ParentFor(const Node& parent) { return parent ? *parent.Data() : top; }

    // Makes the nodes of a template, or one empty node, without components. Null when the template is missing.
    NodeData* Build(const std::string& path, NodeData& parent);
    NodeData& BuildEmpty(const std::string& name, NodeData& parent);

    void Rename(NodeData& node, const std::string& name);
    void Reparent(NodeData& node, NodeData& parent);
    void SetActive(NodeData& node, bool active);
    void Destroy(NodeData& node);
    // Every living node of a name, oldest first.
    const std::vector<NodeData*>& Named(std::string_view name) const;

    // Loads a requested scene and frees what was destroyed.
    void EndFrame();

    ComponentList components;
    // Counts the windows that came or went: whole templates built, moved, shown, hidden or destroyed where they stand
    // on their own, at the top or in a scene's own frame (its layers), unlike a row built into a list.
    std::uint64_t windowChanges = 0;
    std::unordered_map<const QQuickItem*, Node> byItem;
    std::string sceneName;
    std::optional<std::string> nextScene;
    Owner scene;

private:
    struct Origin {
        const std::string& path;
        std::shared_ptr<QQuickItem> root;
        int count = 0;
    };

    NodeData& AddNode(QQuickItem* item, const std::string& name, NodeData& parent, Origin& origin);
    void Adopt(QQuickItem* item, NodeData& parent, Origin& origin);
    std::unique_ptr<NodeData> Detach(NodeData& node);
    void RefreshActivity(NodeData& node);
    void Changed(const NodeData& node);
    bool StandsAlone(const NodeData& node) const;
    void Kill(NodeData& node);
    void LoadScene(const std::string& name);

    std::unordered_map<std::string, std::vector<NodeData*>> byName;
    NodeData top;
    std::vector<std::unique_ptr<NodeData>> destroyed;
};

// A node and all below it, parents first.
std::vector<Node> Subtree(NodeData& root);

// The node that an item is, or is inside of.
Node NodeAround(const QQuickItem* item);

}  // namespace engine
