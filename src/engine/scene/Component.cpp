/*
 * Maps class names to factories and takes components through the steps of their lives. Creation
 * constructs a whole template first and wakes it afterwards; the frame passes then walk one list
 * in creation order and skip what is not enabled. Farewell ends a component's lifetimes, by which
 * DropDead later knows what to take off the list.
 */
#include "engine/scene/Component.h"

#include <map>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/scene/Stillness.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Lets a component know its node before its own members bind their widgets.
Node nodeUnderConstruction;

// Registration runs while statics are initialised, in no fixed order between source files, so the
// map is made on first use.
std::map<std::string, ComponentFactory>& Factories() {
    static std::map<std::string, ComponentFactory> factories;
    return factories;
}

bool IsAlive(const Component* component) {
    return Lifetime(component).Alive();
}

// One step of a component, seeing the frame as its place does.
template <class Step>
void Run(Component& component, Step step) {
    const Stillness::Running running(*component.node.Data());
    Shielded([&] { (component.*step)(); });
}

}  // namespace

bool RegisterComponent(const char* name, ComponentFactory factory) {
    // A name registered twice keeps its first factory, and the second call returns false.
    return Factories().emplace(name, factory).second;
}

// Taking the node empties the slot before the members of the derived class are built, so a
// component made in their course cannot inherit it by mistake.
Component::Component() : node(std::exchange(nodeUnderConstruction, Node())) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node.IsActiveInScene()) return {};
    // The routines have an owner of their own, so that stopping them leaves the component's other
    // callbacks alive.
    return RoutineHandle::Start(&routines, std::move(routine));
}

void Component::ReportMissingComponent(std::string_view path) const {
    Log::Defect("{} finds no fitting component on {}", node.Path(), path);
}

void ComponentList::CreateBelow(NodeData& root) {
    const std::vector<Node> nodes = Subtree(root);
    // Children first, so that a component can bind those below it.
    for (const Node& node : nodes | std::views::reverse) {
        for (const QString& name : PropertyOf(node, "component").toString().split(' ', Qt::SkipEmptyParts)) {
            const auto factory = Factories().find(name.toStdString());
            if (factory == Factories().end()) {
                Log::Defect("{} names the unknown component {}", node.Path(), name.toStdString());
            } else {
                Construct(*node.Data(), factory->second);
            }
        }
    }
    // Collected before the first Awake runs, since an Awake may add components and so change the
    // lists walked here. Parents come before children, the reverse of construction.
    std::vector<Component*> created;
    for (const Node& node : nodes) {
        for (const auto& component : node.Data()->components) {
            if (!component->awake) created.push_back(component.get());
        }
    }
    all.insert(all.end(), created.begin(), created.end());
    for (Component* component : created) Wake(*component);
}

Component* ComponentList::Add(NodeData& node, ComponentFactory make) {
    Component* component = Construct(node, make);
    all.push_back(component);
    Wake(*component);
    return component;
}

Component* ComponentList::Construct(NodeData& node, ComponentFactory make) {
    nodeUnderConstruction = Node(&node);
    // What the component owns stands where its node does.
    const Owner::Placing placing(&node, &node.storage);
    std::unique_ptr<Component> component = make();
    return node.components.emplace_back(std::move(component)).get();
}

void ComponentList::Wake(Component& component) {
    // An earlier Awake may have destroyed this component's node, in which case it never wakes.
    if (!IsAlive(&component) || std::exchange(component.awake, true)) return;
    Shielded([&] { component.Awake(); });
    RefreshEnabled(component);
}

void ComponentList::RefreshEnabled(NodeData& node) {
    for (size_t i = 0; i < node.components.size(); ++i) RefreshEnabled(*node.components[i]);
}

void ComponentList::RefreshEnabled(Component& component) {
    const bool enabled = component.awake && component.node.IsActiveInScene();
    // Only a change is reported. If Awake turns its own node inactive, `enabled` is false before
    // and after, so neither OnEnable nor OnDisable comes.
    if (std::exchange(component.enabled, enabled) == enabled) return;
    if (!enabled) component.StopRoutines();
    Shielded([&] { enabled ? component.OnEnable() : component.OnDisable(); });
}

void ComponentList::Farewell(NodeData& node) {
    for (size_t i = 0; i < node.components.size(); ++i) {
        Component& component = *node.components[i];
        // Clearing `awake` keeps OnDestroy from running twice, and one that never woke does not
        // hear it. The lifetimes end afterwards, so OnDestroy still runs with them intact.
        if (std::exchange(component.awake, false)) Shielded([&] { component.OnDestroy(); });
        component.routines.EndLifetime();
        component.EndLifetime();
    }
}

void ComponentList::DropDead() {
    std::erase_if(all, [](const Component* component) { return !IsAlive(component); });
}

void ComponentList::Update() {
    // By index: a step may create components, which join in this very frame.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->enabled && !std::exchange(all[i]->started, true)) Run(*all[i], &Component::Start);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        // A component added during this pass has not started yet, so its first Update comes in the
        // next frame, after its Start.
        if (all[i]->enabled && all[i]->started) Run(*all[i], &Component::Update);
    }
}

void ComponentList::LateUpdate() {
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->enabled && all[i]->started) Run(*all[i], &Component::LateUpdate);
    }
}

}  // namespace engine
