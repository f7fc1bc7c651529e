#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

using ListenerId = int;

// An ordered list of owned listeners. A listener may add or remove listeners, or destroy the signal, while it runs:
// one added then waits for the next emission, and one removed then still hears this one.
template <class... Args>
class Signal {
public:
    ListenerId Add(Lifetime owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.Alive(); });
        if (callback) listeners.push_back({++lastId, owner, std::move(callback)});
        return lastId;
    }
    void Remove(ListenerId id) {
        std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
    }
    void Clear() { listeners.clear(); }

    void Emit(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner.Alive()) Shielded([&] { listener.callback(args...); });
        }
    }

private:
    struct Listener {
        ListenerId id;
        Lifetime owner;
        std::function<void(Args...)> callback;
    };

    std::vector<Listener> listeners;
    ListenerId lastId = 0;
};

}  // namespace engine
