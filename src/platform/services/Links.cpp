#include "platform/services/Links.h"

#include "engine/core/Log.h"

namespace Links {

void Open(const std::string&) {
    engine::NotBuilt();
}

void OpenUpdatePage() {
    engine::NotBuilt();
}

void OpenCommunity() {
    engine::NotBuilt();
}

void OpenDiscussionBoard() {
    engine::NotBuilt();
}

}  // namespace Links
