#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

RoleData::TreasureData* RoleManager::AddNewTreasureBySettingId(int /*treasureSettingId*/, int /*level*/) {
    engine::NotBuilt();
    return nullptr;
}

RoleData::TreasureData* RoleManager::FindExistedTreasureById(int /*id*/) {
    engine::NotBuilt();
    return nullptr;
}

bool RoleManager::CheckIfTheTreasureReachedToMaxLevel(int /*treasureId*/) {
    engine::NotBuilt();
    return false;
}

void RoleManager::UpgradeTreasure(RoleData::TreasureData& /*treasure*/) {
    engine::NotBuilt();
}

int RoleManager::GetGoldFingerEffectVal(GoldFingerEffectType /*type*/) {
    engine::NotBuilt();
    return 0;
}

void RoleManager::OnGoldFingerEffectChanged(GoldFingerEffectType /*type*/) {
    engine::NotBuilt();
}

int RoleManager::GetInitMoney() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::GetInitLight() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::GetMaxEnergyLimit() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::TypingSpeedInc() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::FurnitureDiscountInc() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::SkippedSaleCountInc() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::RdmEncountThemeGainDropInc() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::BookSaleLightReturnInc() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::BookFinishLightReturnInc() {
    engine::NotBuilt();
    return 0;
}
