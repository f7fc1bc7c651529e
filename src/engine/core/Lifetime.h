#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace engine {

using Action = std::function<void()>;

class Owner;

// Says whether the owner of a callback still exists. Everything that calls back takes one: pass `this` from a
// component, a Node, a pointer to an Owner member, or Lifetime::Forever() from a service that lives for the process.
class Lifetime {
public:
    Lifetime() = default;  // Never alive.
    Lifetime(const Owner* owner);
    static Lifetime Forever();

    bool Alive() const;
    // For the engine's own use: where the owner stands (a node of the scene), or null for one that stands nowhere,
    // such as a service. What an owner owns is held still with the place it stands in.
    const void* Place() const;

    // The same callback, except that it does nothing once the owner is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [life = *this, callback = std::move(callback)](auto&&... args) mutable {
            if (life.Alive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    friend bool operator==(Lifetime, Lifetime) = default;

private:
    friend class Owner;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// Something that callbacks can belong to. They die when it is destroyed, ended or renewed.
class Owner {
public:
    Owner();
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    // Ends the present lifetime for good.
    void EndLifetime();
    // Ends it and begins a new one, as a pooled dialog does at each use.
    void RenewLifetime();

    // For the engine's own use. The place stays the owner's across renewals, and counts for as long as `standing` is
    // alive. Owners made while a Placing lasts stand in its place, as the members of a component being made do.
    void SetPlace(const void* where, Lifetime standing);
    class Placing {
    public:
        Placing(const void* where, Lifetime standing);
        ~Placing();
        Placing(const Placing&) = delete;
        Placing& operator=(const Placing&) = delete;

    private:
        const void* outerWhere;
        Lifetime outerStanding;
    };

private:
    friend class Lifetime;

    Lifetime life;
    const void* place = nullptr;
    Lifetime placeStanding;
};

// A weak pointer to a component. It tests false from the moment the component is destroyed, yet can be followed
// until the end of that frame; following it later throws, which ends the running callback and logs a defect.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component) : pointer(component) {
        if (!component) return;
        life = component;
        storage = component->Storage();
    }

    explicit operator bool() const { return life.Alive(); }
    T* Get() const { return life.Alive() ? pointer : nullptr; }

    T* operator->() const {
        if (!storage.Alive()) throw std::logic_error(std::string("absent component: ") + typeid(T*).name());
        return pointer;
    }
    T& operator*() const { return *operator->(); }

private:
    T* pointer = nullptr;
    Lifetime life;
    Lifetime storage;
};

// Logs the exception in flight as a defect.
void ReportException();

// Runs one callback of the game, so that its failure does not take the frame with it.
template <class Callback>
void Shielded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception&) {
        ReportException();
    }
}

}  // namespace engine
