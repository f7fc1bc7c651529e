#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

std::string RoleManager::RandomWriterName() {
    engine::NotBuilt();
    return {};
}

std::string RoleManager::RandomBookName(int /*writeTypeSettingId*/) {
    engine::NotBuilt();
    return {};
}
