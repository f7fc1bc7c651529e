#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Node.h"

namespace engine {

// Behaviour attached to a node. A template names its components (`property string component: "A B"`), each class is
// registered in its source file with REGISTER_COMPONENT, and it binds its widgets where it declares them:
//
//     Button btn_ok = Bind("btn_ok");
//     Text txt_title = Bind("Header/txt_title");
//
// A component is the owner of its callbacks: pass `this` wherever a Lifetime is asked for.
class Component : public Owner {
public:
    Component();
    virtual ~Component() = default;

    // The steps, in the order they come. Within one step, components run in the order they were created.
    virtual void Awake() {}       // Once, active or not, when every component of the template exists.
    virtual void OnEnable() {}    // Whenever the node becomes active in the scene.
    virtual void Start() {}       // Once, in the first frame in which it is active.
    virtual void Update() {}      // Every frame while active.
    virtual void LateUpdate() {}  // Every frame while active, after routines, timers, tweens and figures.
    virtual void OnDisable() {}   // Whenever it stops being active, also just before OnDestroy.
    virtual void OnDestroy() {}

    // Runs a routine up to its first wait, and on from there until it ends, is stopped, or the node turns inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { routines.RenewLifetime(); }

    // Lasts as long as the component's memory; see Ref.
    Lifetime Storage() const { return &storage; }

    const Node node;

protected:
    // The nearest node below this one with that name or path. A miss is a defect.
    Node Bind(std::string_view path) const { return node.Require(path); }
    // The component on such a node.
    template <class T>
    Ref<T> BindComponent(std::string_view path) const {
        T* component = Bind(path).Get<T>();
        if (!component) ReportMissingComponent(path);
        return component;
    }

private:
    friend class ComponentList;

    void ReportMissingComponent(std::string_view path) const;

    Owner routines;
    Owner storage;
    bool awake = false;
    bool enabled = false;
    bool started = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(const char* name, ComponentFactory factory);

}  // namespace engine

// Lets templates name the class. Goes in its source file, inside the class's namespace if it has one.
#define REGISTER_COMPONENT(Class)                                                       \
    [[maybe_unused]] static const bool registered##Class = ::engine::RegisterComponent( \
        #Class, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })
