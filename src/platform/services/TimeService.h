#pragma once

#include <functional>

#include "engine/device/Http.h"

// The servers that tell the time.
namespace TimeService {

enum class Endpoint { WebServer = 0, CheckTime = 1, ApiServer = 2 };

// Answers in a later frame with the endpoint's own text. While the settings name no time host at all, WebServer
// answers from the device clock, with "time_long" (Unix milliseconds) and "time_str" (yyyy-MM-dd HH:mm:ss).
// Any other endpoint without a host fails.
void Ask(engine::Lifetime owner, Endpoint endpoint, std::function<void(const engine::Http::Response&)> onReply,
         float timeoutSeconds = 10);

}  // namespace TimeService
