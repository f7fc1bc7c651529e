#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Engine.h"
#include "shell/events/EventPayloads.h"

// The game-wide event bus. Each event has one payload type (see EventPayloads.h) and at most one handler:
//
//     EventCenter::AddListener<EventDef::ShowTestFans>(WhileOpen(), [this](int gain) { ShowGain(gain); });
//     EventCenter::Call<EventDef::ShowTestFans>(12);
//
// A handler may leave out its parameter. Once its owner is gone it does nothing, so it need not be removed.
namespace EventCenter {

namespace detail {

using Handler = std::function<void(const void* payload)>;

template <EventDef Def, class Callback>
Handler Erase(Callback callback) {
    if constexpr (std::is_constructible_v<bool, Callback> && !std::is_convertible_v<Callback, bool>) {
        if (!callback) return {};  // An empty std::function.
    }
    return [callback = std::move(callback)]([[maybe_unused]] const void* payload) mutable {
        if constexpr (std::is_invocable_v<Callback&>) {
            callback();
        } else {
            callback(*static_cast<const EventPayload<Def>*>(payload));
        }
    };
}

template <class T>
inline constexpr bool mayBeLeftOut = std::is_same_v<T, NoPayload>;
template <class T>
inline constexpr bool mayBeLeftOut<std::optional<T>> = true;

void SetHandler(EventDef def, Lifetime owner, Handler handler);
void Raise(EventDef def, const void* payload);
void AddSubscriber(EventDef def, Lifetime owner, Handler handler);
void RaiseForSubscribers(EventDef def, const void* payload);
std::any& Mailbox(EventDef def);

}  // namespace detail

// Makes this the event's handler, in place of any earlier one.
template <EventDef Def, class Callback>
void AddListener(Lifetime owner, Callback handler) {
    detail::SetHandler(Def, owner, detail::Erase<Def>(std::move(handler)));
}

// Removes the event's handler, whoever registered it.
template <EventDef Def>
void RemoveListener() {
    detail::SetHandler(Def, {}, {});
}

// Runs the event's handler, if any, to its end. The handler may raise events and change handlers, its own too.
template <EventDef Def>
void Call(const EventPayload<Def>& payload) {
    detail::Raise(Def, &payload);
}
template <EventDef Def>
requires detail::mayBeLeftOut<EventPayload<Def>>
void Call() {
    Call<Def>(EventPayload<Def>{});
}

// Raises several events in order, each with its payload ({} for none).
template <EventDef... Defs>
void BroadCast(const EventPayload<Defs>&... payloads) {
    (Call<Defs>(payloads), ...);
}

// Subscriptions stand beside the handler: an event may have any number, and only Publish reaches them.
template <EventDef Def, class Callback>
void Subscribe(Lifetime receiver, Callback handler) {
    detail::AddSubscriber(Def, receiver, detail::Erase<Def>(std::move(handler)));
}
void CancelSub(EventDef def, Lifetime receiver);
template <EventDef Def>
void Publish(const EventPayload<Def>& payload) {
    detail::RaiseForSubscribers(Def, &payload);
}

// A mailbox of one value an event. Pull empties it, and answers a default when it holds no such value.
template <class T>
void Push(EventDef def, T data) {
    detail::Mailbox(def) = std::move(data);
}
template <class T>
T Pull(EventDef def) {
    std::any stored = std::exchange(detail::Mailbox(def), {});
    T* value = std::any_cast<T>(&stored);
    return value ? std::move(*value) : T{};
}

}  // namespace EventCenter
