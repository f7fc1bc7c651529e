/*
 * Keeps the tree of nodes in step with the tree of Qt Quick items, together with indexes by item
 * and by name. Building makes a node of a template's root and of each named item below it; what an
 * unnamed item holds goes to the nearest node above. Destroy takes a node out of the tree, lets
 * its components take leave and ends its lifetime, but the memory stays until EndFrame, which also
 * loads a requested scene.
 */
#include "engine/scene/World.h"

#include "engine/core/Immortal.h"
#include "engine/quick/CoverItem.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Lifting.h"
#include "engine/scene/Stillness.h"

namespace engine {
namespace {

Immortal<std::unique_ptr<World>> current;

void Collect(NodeData& node, std::vector<Node>& nodes) {
    nodes.emplace_back(&node);
    for (const auto& child : node.children) Collect(*child, nodes);
}

// Recomputes who is active in the scene and notes the nodes with components for which that changed.
void Spread(NodeData& node, std::vector<Node>& changed) {
    // A detached node has no parent and so becomes inactive, which is how Destroy switches off a
    // whole subtree.
    const bool active = node.active && node.parent && node.parent->activeInScene;
    // If nothing changed here, nothing changes below, so the walk stops.
    if (std::exchange(node.activeInScene, active) == active) return;
    if (!node.components.empty()) changed.emplace_back(&node);
    for (const auto& child : node.children) Spread(*child, changed);
}

}  // namespace

World& World::Instance() {
    if (!*current) *current = std::make_unique<World>();
    return **current;
}

void World::Close() {
    if (!*current) return;
    World& world = **current;
    while (!world.top.children.empty()) world.Destroy(*world.top.children.back());
    // With a request still pending, EndFrame would build another scene during shutdown.
    world.nextScene.reset();
    world.EndFrame();
    current->reset();
}

World::World() {
    top.item = Stage::Instance().Root();
}

NodeData* World::Build(const std::string& path, NodeData& parent) {
    // Built on the bare stage, where `visible` reads back each item's own value.
    Origin origin{path, Stage::Instance().Build(path, parent.item->isVisible() ? parent.item : top.item)};
    if (!origin.root) return nullptr;
    QQuickItem* item = origin.root.get();
    // The root becomes number 0 whatever its object name, and is named after the file:
    // "Scenes/Main" gives "Main(Clone)".
    NodeData& root = AddNode(item, path.substr(path.rfind('/') + 1) + "(Clone)", parent, origin);
    Changed(root);
    // AddNode has noted the root's own visibility by now. It is shown while its children are read,
    // then set back.
    item->setVisible(true);
    for (QQuickItem* child : item->childItems()) Adopt(child, root, origin);
    item->setVisible(root.active);
    // Moved only after reading, since under a hidden parent every item would read as hidden.
    item->setParentItem(parent.item);
    Stillness::PlaceBesideFront(root);
    return &root;
}

NodeData& World::BuildEmpty(const std::string& name, NodeData& parent) {
    // The empty path later tells BuildTwin to make an empty node again. Origin keeps a reference,
    // so the string must outlive it.
    const std::string none;
    Origin origin{none, std::make_shared<QQuickItem>()};
    // AddNode takes the active state from isVisible, so the item stands on the stage meanwhile and
    // the node starts active even under a hidden parent.
    origin.root->setParentItem(top.item);
    origin.root->setSize(parent.item->size());
    NodeData& node = AddNode(origin.root.get(), name, parent, origin);
    Changed(node);
    origin.root->setParentItem(parent.item);
    Stillness::PlaceBesideFront(node);
    return node;
}

NodeData& World::AddNode(QQuickItem* item, const std::string& name, NodeData& parent, Origin& origin) {
    NodeData& node = *parent.children.emplace_back(std::make_unique<NodeData>());
    node.item = item;
    node.parent = &parent;
    node.active = item->isVisible();
    node.activeInScene = node.active && parent.activeInScene;
    node.origin = origin.path;
    node.originIndex = origin.count++;
    node.templateRoot = origin.root;
    // What the node owns, its tweens for one, stands where it does.
    node.life.SetPlace(&node, &node.storage);
    node.storage.SetPlace(&node, &node.storage);
    Rename(node, name);
    byItem[item] = Node(&node);
    return node;
}

void World::Adopt(QQuickItem* item, NodeData& parent, Origin& origin) {
    const QString name = item->objectName();
    NodeData& nearest = name.isEmpty() ? parent : AddNode(item, name.toStdString(), parent, origin);
    const QList<QQuickItem*> children = item->childItems();
    // Qt reports only the inherited visibility, so a hidden item is shown while its children are read.
    const bool hidden = !item->isVisible() && !children.isEmpty();
    if (hidden) item->setVisible(true);
    for (QQuickItem* child : children) Adopt(child, nearest, origin);
    if (hidden) item->setVisible(false);
}

void World::Rename(NodeData& node, const std::string& name) {
    if (node.name == name) return;
    // The old name is the key to the old list, so the node leaves that list before the name
    // changes.
    if (!node.name.empty()) std::erase(byName[node.name], &node);
    node.name = name;
    if (!name.empty()) byName[name].push_back(&node);
}

const std::vector<NodeData*>& World::Named(std::string_view name) const {
    static const std::vector<NodeData*> nobody;
    const auto found = byName.find(std::string(name));
    return found == byName.end() ? nobody : found->second;
}

std::unique_ptr<NodeData> World::Detach(NodeData& node) {
    // The node must have a parent. Ownership passes to the caller, and a null parent marks the
    // node as out of the tree.
    auto& siblings = std::exchange(node.parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, &node, &std::unique_ptr<NodeData>::get);
    std::unique_ptr<NodeData> detached = std::move(*place);
    siblings.erase(place);
    return detached;
}

void World::Reparent(NodeData& node, NodeData& parent) {
    // Called before and after the move because StandsAlone judges by the parent: leaving one place
    // and arriving at another each count.
    Changed(node);
    Lifting::Lower(node);
    parent.children.push_back(Detach(node));
    node.parent = &parent;
    Changed(node);
    node.keptAcrossScenes = false;
    if (node.item->parentItem() != parent.item) {
        node.item->setParentItem(parent.item);
    } else if (QQuickItem* last = parent.item->childItems().constLast(); last != node.item) {
        // The item parent stays the same, so only the stacking has to follow the node's new place
        // at the end of the children.
        node.item->stackAfter(last);
    }
    Stillness::PlaceBesideFront(node);
    RefreshActivity(node);
}

void World::SetActive(NodeData& node, bool active) {
    // Done before the early return, so the item is brought in line even if the flag already has
    // this value.
    CoverItem::SetVisible(node.item, active);
    if (std::exchange(node.active, active) == active) return;
    Changed(node);
    RefreshActivity(node);
}

void World::Changed(const NodeData& node) {
    if (StandsAlone(node)) ++windowChanges;
}

// The root of a template, or an empty node, that stands at the top or in the part of a scene that the scene's own
// template made.
bool World::StandsAlone(const NodeData& node) const {
    if (!node.parent || !node.templateRoot || node.item != node.templateRoot.get()) return false;
    if (node.parent == &top) return true;
    const auto frame = byItem.find(node.parent->templateRoot.get());
    const NodeData* frameRoot = frame == byItem.end() ? nullptr : frame->second.Data();
    // The template that made the parent must itself stand directly under the top.
    return frameRoot && frameRoot->parent == &top;
}

void World::RefreshActivity(NodeData& node) {
    std::vector<Node> changed;
    // The whole subtree has its new flags before the first component hears of the change.
    Spread(node, changed);
    for (const Node& each : changed) components.RefreshEnabled(*each.Data());
}

void World::Destroy(NodeData& node) {
    // The top and nodes already detached have no parent, so destroying a node twice does nothing.
    if (!node.parent) return;
    Changed(node);
    // Listed before any farewell step runs, so that a node moved away by one can be told from
    // those still inside.
    const std::vector<Node> doomed = Subtree(node);
    for (const Node& each : doomed) Lifting::Lower(*each.Data());
    CoverItem::SetVisible(node.item, false);
    // Keeps the data alive until EndFrame, for the steps below and for code still running on these
    // nodes.
    destroyed.push_back(Detach(node));
    RefreshActivity(node);
    // The farewell steps may move nodes out of the subtree, to a pool for one.
    for (const Node& each : doomed) {
        if (each.IsInside(doomed.front())) components.Farewell(*each.Data());
    }
    Kill(node);
}

void World::Kill(NodeData& node) {
    node.life.EndLifetime();
    std::erase(byName[node.name], &node);
    byItem.erase(node.item);
    // Also reaches nodes that farewell steps put into the subtree, which the list in Destroy
    // lacks.
    components.Farewell(node);
    // Goes by index, so the walk still holds if a farewell step adds children.
    for (size_t i = 0; i < node.children.size(); ++i) Kill(*node.children[i]);
}

void World::EndFrame() {
    // Loading comes first, so the old scene's nodes are freed in this same call. The request is
    // cleared before the load, so one made during it waits for the next frame.
    if (nextScene) LoadScene(*std::exchange(nextScene, std::nullopt));
    if (destroyed.empty()) return;
    components.DropDead();
    // Taken out of the member first, so a node destroyed while these are freed goes into a fresh
    // list and waits its turn.
    std::exchange(destroyed, {}).clear();
}

void World::LoadScene(const std::string& name) {
    for (const Node& node : Node(&top).Children()) {
        // The list is a copy, and the farewell of one node may have destroyed another, hence the
        // test for life.
        if (node && !node.Data()->keptAcrossScenes) node.Destroy();
    }
    // Callbacks owned by the old scene end here, before the new one is built.
    scene.RenewLifetime();
    sceneName = name;
    NodeData* root = Build("Scenes/" + name, top);
    if (!root) return;
    Rename(*root, name);
    // Index 0 puts the scene beneath the nodes that were kept. Components follow once name and
    // place are settled.
    Node(root).SetSiblingIndex(0);
    components.CreateBelow(*root);
}

std::vector<Node> Subtree(NodeData& root) {
    std::vector<Node> nodes;
    Collect(root, nodes);
    return nodes;
}

Node NodeAround(const QQuickItem* item) {
    const auto& byItem = World::Instance().byItem;
    for (; item; item = item->parentItem()) {
        if (const auto found = byItem.find(item); found != byItem.end()) return found->second;
    }
    return {};
}

}  // namespace engine
