/*
 * Stores the state behind the header's templates: for each event a handler, a list of subscribers
 * and a mailbox, held apart. Payloads pass through as untyped pointers, which the erased handlers
 * cast back.
 */
#include "shell/events/EventCenter.h"

#include <algorithm>
#include <map>
#include <vector>

namespace EventCenter {
namespace {

struct Listener {
    Lifetime owner;
    detail::Handler handler;
};

std::map<EventDef, Listener> events;
std::map<EventDef, std::vector<Listener>> subs;
std::map<EventDef, std::any> mailboxes;

// By value, since the handler may replace itself while it runs.
void Notify(Listener listener, const void* payload) {
    // RemoveListener leaves an empty handler behind, which is passed over like one whose owner is
    // gone.
    if (listener.owner.Alive() && listener.handler) listener.handler(payload);
}

}  // namespace

void detail::SetHandler(EventDef def, Lifetime owner, Handler handler) {
    events[def] = {owner, std::move(handler)};
}

void detail::Raise(EventDef def, const void* payload) {
    if (const auto found = events.find(def); found != events.end()) Notify(found->second, payload);
}

void detail::AddSubscriber(EventDef def, Lifetime owner, Handler handler) {
    // Subscribers whose owners are gone are swept out when a new one joins; until then Notify
    // skips them.
    std::erase_if(subs[def], [](const Listener& listener) { return !listener.owner.Alive(); });
    subs[def].push_back({owner, std::move(handler)});
}

void detail::RaiseForSubscribers(EventDef def, const void* payload) {
    // Walks a copy, so handlers may subscribe or cancel meanwhile. Such changes take effect at the
    // next Publish.
    for (const Listener& listener : std::vector(subs[def])) Notify(listener, payload);
}

void CancelSub(EventDef def, Lifetime receiver) {
    auto& list = subs[def];
    // Removes one subscription only, so a receiver that subscribed twice keeps the later one.
    if (const auto first = std::ranges::find(list, receiver, &Listener::owner); first != list.end()) list.erase(first);
}

std::any& detail::Mailbox(EventDef def) {
    return mailboxes[def];
}

}  // namespace EventCenter
