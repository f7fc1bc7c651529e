#include "platform/services/FileService.h"

#include "engine/core/Log.h"

namespace FileService {

void Upload(engine::Lifetime, Server, const std::vector<std::string>&, const ServerPath&, Reply) {
    engine::NotBuilt();
}

void Download(engine::Lifetime, Server, const ServerPath&, Reply) {
    engine::NotBuilt();
}

}  // namespace FileService
