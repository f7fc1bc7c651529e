#pragma once

#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "platform/services/CloudObject.h"

// The store of small settings objects. Without a host, the settings file and assets/Online/CloudObjects.json hold them.
namespace CloudStore {

// Answers in a later frame with the first object of the class, or null when there is none. A failed query is logged
// and never answers.
void Query(engine::Lifetime owner, const std::string& className, std::function<void(const CloudObject*)> callback);

}  // namespace CloudStore
