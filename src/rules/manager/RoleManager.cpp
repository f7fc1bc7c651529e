#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

RoleManager& RoleManager::Instance() {
    static RoleManager instance;
    return instance;
}

int RoleManager::GetFakeSkillVal(int /*skillIndex*/) {
    engine::NotBuilt();
    return 0;
}

int RoleManager::GetFakeSkillCount() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::GetAllFakeSkillPlusNum() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::GetFakeSkillStarCount() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::GetSkillStarCount() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::FindPropertyIndexById(int /*propertyId*/) {
    engine::NotBuilt();
    return 0;
}

void RoleManager::AddFakeSkill(int /*skillIndex*/, int /*val*/, bool /*add*/) {
    engine::NotBuilt();
}

std::vector<int> RoleManager::FindDifferentFromFakeToRealSkill() {
    engine::NotBuilt();
    return {};
}

void RoleManager::LerpSkillToFakeSkill(int /*skillIndex*/) {
    engine::NotBuilt();
}

std::string RoleManager::Pingji(int /*num*/) {
    engine::NotBuilt();
    return {};
}

void RoleManager::GetProperty(int /*propertyId*/, float /*count*/, bool /*toTheLimit*/) {
    engine::NotBuilt();
}

void RoleManager::AddFans(double /*count*/) {
    engine::NotBuilt();
}

void RoleManager::DeFans(double /*count*/) {
    engine::NotBuilt();
}

int RoleManager::GetRoleTitleSettingIndex(std::int64_t /*fans*/) {
    engine::NotBuilt();
    return 0;
}

int RoleManager::GetTotalToReceiveRedBagCount() {
    engine::NotBuilt();
    return 0;
}

std::string RoleManager::Dai() {
    engine::NotBuilt();
    return {};
}
