#include "platform/services/TimeService.h"

#include "engine/core/Log.h"

namespace TimeService {

void Ask(engine::Lifetime, Endpoint, std::function<void(const engine::Http::Response&)>, float) {
    engine::NotBuilt();
}

}  // namespace TimeService
