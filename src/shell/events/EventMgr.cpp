/*
 * Keeps one callback for each name, tied to an owner, and runs it on request. Awake records the
 * current bus, whether the scene brought it or Instance made it.
 */
#include "shell/events/EventMgr.h"

REGISTER_COMPONENT(EventMgr);

EventMgr& EventMgr::Instance() {
    if (!current) current = Node::Create("EventMgr").Add<EventMgr>();
    return *current;
}

void EventMgr::Awake() {
    current = this;
}

void EventMgr::AddOneEvent(const std::string& eventName, Lifetime owner, EventFun fun) {
    if (!fun) return;
    Entry& entry = funs[eventName];
    // A new name has an entry without a living owner, so it is filled just like an abandoned one.
    if (!entry.owner.Alive()) entry = {owner, std::move(fun)};
}

void EventMgr::DelOneEvent(const std::string& eventName) {
    funs.erase(eventName);
}

void EventMgr::DoEvent(const std::string& eventName, int arg) {
    const auto found = funs.find(eventName);
    if (found == funs.end() || !found->second.owner.Alive()) return;
    // Runs a copy, so the callback may delete its own registration.
    engine::Shielded([fun = found->second.fun, arg] { fun(arg); });
}
