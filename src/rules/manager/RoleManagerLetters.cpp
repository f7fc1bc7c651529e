#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

void RoleManager::AddLetter(const LetterSetting& /*setting*/, const std::string& /*belong*/, int /*yinZhangIndex*/) {
    engine::NotBuilt();
}

void RoleManager::ChangeLetterStatus(LetterStatus /*status*/, int /*index*/) {
    engine::NotBuilt();
}

void RoleManager::AbandonAllLetter() {
    engine::NotBuilt();
}

int RoleManager::AvailableLetterCount() {
    engine::NotBuilt();
    return 0;
}

void RoleManager::InitLetterRedPoint() {
    engine::NotBuilt();
}

void RoleManager::InitUpgradeRedPoint() {
    engine::NotBuilt();
}
