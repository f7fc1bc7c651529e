#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

std::vector<const FitSetting*> RoleManager::UnlockedFitSetting(const std::vector<int>& /*subbedThemeIdList*/) {
    engine::NotBuilt();
    return {};
}

std::vector<const FitSetting*> RoleManager::LockedFitSettingList() {
    engine::NotBuilt();
    return {};
}
