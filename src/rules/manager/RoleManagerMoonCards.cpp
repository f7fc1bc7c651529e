#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

int RoleManager::CalcMoonCard() {
    engine::NotBuilt();
    return 0;
}

void RoleManager::GetMoonCard() {
    engine::NotBuilt();
}

void RoleManager::Get4MoonCard() {
    engine::NotBuilt();
}

void RoleManager::GetHalfMoonCard() {
    engine::NotBuilt();
}

void RoleManager::GetFinishBookMoonCard() {
    engine::NotBuilt();
}

void RoleManager::Get4FinishBookMoonCard() {
    engine::NotBuilt();
}

void RoleManager::SaveLastMonthBook() {
    engine::NotBuilt();
}

void RoleManager::ClearMoonCard() {
    engine::NotBuilt();
}

void RoleManager::ClearFinishMoonCard() {
    engine::NotBuilt();
}
