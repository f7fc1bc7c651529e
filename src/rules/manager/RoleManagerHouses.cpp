#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

bool RoleManager::JudgeIfHoldingTheHouseById(int /*id*/) {
    engine::NotBuilt();
    return false;
}

bool RoleManager::JudgeIfHoldingTheHouseByLevel(int /*level*/) {
    engine::NotBuilt();
    return false;
}

bool RoleManager::JudgeIfLoaningTheHouseById(int /*id*/) {
    engine::NotBuilt();
    return false;
}

bool RoleManager::JudgeIfRentingTheHouseById(int /*id*/) {
    engine::NotBuilt();
    return false;
}

void RoleManager::HoldTheHouseById(int /*id*/) {
    engine::NotBuilt();
}

void RoleManager::ReturnHouseDepositById(int /*id*/) {
    engine::NotBuilt();
}

bool RoleManager::CheckIfIsRepayingTheHouseLoan() {
    engine::NotBuilt();
    return false;
}

void RoleManager::CleanUpLoanData() {
    engine::NotBuilt();
}
