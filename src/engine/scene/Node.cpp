/*
 * Finds nodes by path, edits the tree, and reads properties and components through handles that
 * may outlast their node. Two lifetimes decide what still works: changes such as Destroy or
 * SetActive need a living node, while reads such as Name or Parent go on until its memory is
 * freed. Sibling order is kept in two places, the list of children and the stacking of the items,
 * and SetSiblingIndex changes both.
 */
#include "engine/scene/Node.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/quick/Convert.h"
#include "engine/scene/Lifting.h"
#include "engine/scene/World.h"

// Making and destroying nodes, the tree, properties and components. Geometry is in NodeGeometry.cpp.
namespace engine {
namespace {

// Siblings may share a name, so a dead end goes on to the next one: for "A/B", a first A without a
// B is passed over and a second A that has one is entered.
NodeData* Descend(NodeData* from, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& child : from->children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (NodeData* found = Descend(child.get(), path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

Node::Node(NodeData* nodeData) : data(nodeData) {
    if (!data) return;
    life = &data->life;
    storage = &data->storage;
}

Node::operator bool() const {
    return life.Alive();
}

Node Node::Create(const std::string& name, Node parent) {
    World& world = World::Instance();
    return Node(&world.BuildEmpty(name, world.ParentFor(parent)));
}

Node Node::Instantiate(const std::string& path, Node parent) {
    World& world = World::Instance();
    const Node node(world.Build(path, world.ParentFor(parent)));
    // Components come once the whole tree stands, since they look up the nodes below them while
    // they are constructed.
    if (node) world.components.CreateBelow(*node.data);
    return node;
}

void Node::Destroy() const {
    if (*this) World::Instance().Destroy(*data);
}

void Node::DestroyChildren() const {
    // Children returns a list of its own, so destroying nodes cannot upset the walk.
    for (const Node& child : Children()) child.Destroy();
}

void Node::KeepAcrossScenes() const {
    if (!*this) return;
    // A node already at the top level is left where it is, as SetParent would move it behind its
    // siblings.
    if (Parent()) SetParent({});
    data->keptAcrossScenes = true;
}

std::string Node::Name() const {
    return Data() ? data->name : "";
}

void Node::SetName(const std::string& name) const {
    if (*this) World::Instance().Rename(*data, name);
}

std::string Node::Path() const {
    const Node parent = Parent();
    return parent.Data() ? parent.Path() + "/" + Name() : Name();
}

Node Node::Find(std::string_view path) const {
    return Node(Data() ? Descend(data, path) : nullptr);
}

Node Node::Search(std::string_view path) const {
    if (!Data()) return {};
    // Goes level by level and tries the whole path from each node, so a direct child "X" is found
    // before an "X" inside an earlier sibling.
    for (std::deque<NodeData*> open{data}; !open.empty(); open.pop_front()) {
        if (NodeData* found = Descend(open.front(), path)) return Node(found);
        for (const auto& child : open.front()->children) open.push_back(child.get());
    }
    return {};
}

Node Node::Require(std::string_view path) const {
    const Node found = Search(path);
    // A handle whose node is gone gives no node silently; only a miss below an existing node is a
    // defect.
    if (!found && Data()) Log::Defect("missing node: {} in {}", path, Path());
    return found;
}

Node Node::Parent() const {
    // The topmost node of the world is kept from callers: its children count as having no parent,
    // which also ends Path there.
    return Node(Data() && data->parent != &World::Instance().Top() ? data->parent : nullptr);
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    for (int i = 0; i < ChildCount(); ++i) children.push_back(Child(i));
    return children;
}

int Node::ChildCount() const {
    return Data() ? static_cast<int>(data->children.size()) : 0;
}

Node Node::Child(int index) const {
    return Node(index >= 0 && index < ChildCount() ? data->children[index].get() : nullptr);
}

bool Node::IsInside(Node ancestor) const {
    for (const NodeData* each = Data(); each; each = each->parent) {
        if (each == ancestor.Data()) return true;
    }
    return false;
}

void Node::SetParent(Node parent) const {
    // A node cannot go below itself, which would cut the two off from the tree in a ring. An empty
    // parent passes this test, as nothing is inside it.
    if (!*this || !data->parent || parent.IsInside(*this)) return;
    // Read before the move, because it is measured from the parent's centre: (10, 20) from the old
    // centre becomes (10, 20) from the new one. A node laid out by its template needs no such
    // help.
    const Vec2 position = data->placedByCode ? Position() : Vec2();
    World::Instance().Reparent(*data, World::Instance().ParentFor(parent));
    if (data->placedByCode) SetPosition(position);
}

int Node::SiblingIndex() const {
    if (!Data() || !data->parent) return -1;
    const auto& siblings = data->parent->children;
    return static_cast<int>(std::ranges::find(siblings, data, &std::unique_ptr<NodeData>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
    const int from = SiblingIndex();
    if (from < 0) return;
    auto& siblings = data->parent->children;
    // Any index is brought into range, which MoveToFront relies on: among four siblings the
    // largest int becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (to == from) return;

    QQuickItem* own = Lifting::PlaceOf(*data);
    // A sibling's item may sit inside unnamed ones, so the loop climbs to the item that shares a
    // parent with this one. If there is none, only the list changes.
    QQuickItem* displaced = Lifting::PlaceOf(*siblings[to]);
    while (displaced && displaced->parentItem() != own->parentItem()) displaced = displaced->parentItem();
    // The side depends on the direction. In A B C D, moving A to 2 puts it after C, giving B C A
    // D; moving D to 1 puts it before B, giving A D B C.
    if (displaced) to < from ? own->stackBefore(displaced) : own->stackAfter(displaced);

    // Taken out first, since erasing a slot that still owned the node would free it.
    std::unique_ptr<NodeData> moved = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moved));
}

void Node::MoveToFront() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetActive(bool active) const {
    if (*this && data->parent) World::Instance().SetActive(*data, active);
}

bool Node::IsActive() const {
    return *this && data->active;
}

bool Node::IsActiveInScene() const {
    return *this && data->activeInScene;
}

void Node::Lift(Layer layer) const {
    if (*this) Lifting::Lift(*data, layer);
}

void Node::Lower() const {
    if (*this) Lifting::Lower(*data);
}

float Node::Number(const char* property, float fallback) const {
    const QVariant value = PropertyOf(*this, property);
    // The fallback serves only when there is no value; one that cannot be converted to a number
    // reads as 0.
    return value.isValid() ? value.toFloat() : fallback;
}

bool Node::Flag(const char* property, bool fallback) const {
    const QVariant value = PropertyOf(*this, property);
    return value.isValid() ? value.toBool() : fallback;
}

std::string Node::String(const char* property) const {
    return PropertyOf(*this, property).toString().toStdString();
}

void Node::SetNumber(const char* property, double value) const {
    // NaN and infinity, as from a division by zero, are stored as 0.
    SetPropertyOf(*this, property, std::isfinite(value) ? value : 0);
}

void Node::SetFlag(const char* property, bool value) const {
    SetPropertyOf(*this, property, value);
}

void Node::SetString(const char* property, const std::string& value) const {
    SetPropertyOf(*this, property, ToQt(value));
}

Component* Node::FindComponent(Reach reach, bool (*matches)(Component*)) const {
    if (!Data()) return nullptr;
    for (const auto& component : data->components) {
        if (matches(component.get())) return component.get();
    }
    if (reach == Reach::Parents) return Parent().FindComponent(reach, matches);
    // Goes depth first, unlike Search: a match deep inside the first child wins over one on the
    // second child itself.
    for (int i = 0; reach == Reach::Children && i < ChildCount(); ++i) {
        if (Component* found = Child(i).FindComponent(reach, matches)) return found;
    }
    return nullptr;
}

Component* Node::AddComponent(ComponentFactory make) const {
    // A destroyed node takes no new components, even while its memory lasts.
    return *this ? World::Instance().components.Add(*data, make) : nullptr;
}

}  // namespace engine
