#pragma once

#include "shell/events/EventCenter.h"

// Binds the long-lived receivers of events: the start-up commands, and panels that take message records.
namespace GameContext {

// Makes `node->OnHandle(payload)` the event's handler for as long as the node exists:
//
//     GameContext::RigsterEvent<EventDef::KnapsackPanel>(this);
template <EventDef Def, std::derived_from<Owner> Receiver>
void RigsterEvent(Receiver* node) {
    EventCenter::AddListener<Def>(node, [node](const EventPayload<Def>& payload) { node->OnHandle(payload); });
}

// Binds the commands that load a role, claim a task's reward and open the main screen.
void MapBindings();

}  // namespace GameContext
