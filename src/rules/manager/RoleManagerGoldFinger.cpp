#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

void RoleManager::UnlockGoldFinger() {
    engine::NotBuilt();
}

bool RoleManager::CheckIfGoldFingerUnlock() {
    engine::NotBuilt();
    return false;
}

void RoleManager::AddTotalADWatchNum() {
    engine::NotBuilt();
}

void RoleManager::ReturnGoldFingerSkillPointBack() {
    engine::NotBuilt();
}

void RoleManager::OnUpgradeGoldfinger(const RoleData::SingleGoldFingerData& /*data*/) {
    engine::NotBuilt();
}
