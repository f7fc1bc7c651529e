#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

const StrategySetting* RoleManager::CurStrategySetting() {
    engine::NotBuilt();
    return nullptr;
}

void RoleManager::RefreshCelveChapter(int /*num*/) {
    engine::NotBuilt();
}

void RoleManager::DecreaseCelveChapter() {
    engine::NotBuilt();
}

void RoleManager::ClearCelveChapter() {
    engine::NotBuilt();
}

std::string RoleManager::GetCelveName(int /*type*/) {
    engine::NotBuilt();
    return {};
}

void RoleManager::SetCurGouSiTime(int /*val*/) {
    engine::NotBuilt();
}
