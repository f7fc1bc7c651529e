#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

std::vector<NewBookRankSingleData> RoleManager::GetNewBookRankData(int /*netId*/, bool /*thisMonth*/) {
    engine::NotBuilt();
    return {};
}

std::vector<MoonCardRangeData> RoleManager::GetMoonCardRankData(int /*netId*/, bool /*thisMonth*/) {
    engine::NotBuilt();
    return {};
}

void RoleManager::InitNewBookRank(int /*netId*/) {
    engine::NotBuilt();
}

void RoleManager::InitMoonCardBookRank(int /*netId*/) {
    engine::NotBuilt();
}

int RoleManager::RoleNewBookRank() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::RoleMoonCardRank() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::RoleLastMoonCardRank() {
    engine::NotBuilt();
    return 0;
}

bool RoleManager::CheckIfThisMonthBookAtNewBookRank() {
    engine::NotBuilt();
    return false;
}
