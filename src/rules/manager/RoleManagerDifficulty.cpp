#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

float RoleManager::GetCurDifficultyActConsumeMultiFix() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::GetCurDifficultyThemeConsumeMultiFix() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::GetCurDifficultyPriceMultiFix() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::GetCurDifficultyNetAbilityReqAddFix() {
    engine::NotBuilt();
    return 0;
}
