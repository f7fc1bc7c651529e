#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

void RoleManager::SetBookOnlyId() {
    engine::NotBuilt();
}

int RoleManager::CurNetSettingId() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::CurNetLevel() {
    engine::NotBuilt();
    return 0;
}

void RoleManager::SetCurNetSettingId(int /*id*/) {
    engine::NotBuilt();
}

void RoleManager::ClearCurNetId() {
    engine::NotBuilt();
}

void RoleManager::SetXuZuoStatus(int /*xuIndex*/) {
    engine::NotBuilt();
}

void RoleManager::SetUploadTime() {
    engine::NotBuilt();
}

void RoleManager::BlockThemeNovelContent() {
    engine::NotBuilt();
}

int RoleManager::GetShouCang() {
    engine::NotBuilt();
    return 0;
}

void RoleManager::SetShouCang(int /*num*/) {
    engine::NotBuilt();
}

int RoleManager::GetLerpShouCang() {
    engine::NotBuilt();
    return 0;
}

void RoleManager::SetHigheastPayPerChapter(int /*num*/) {
    engine::NotBuilt();
}

void RoleManager::SetHighestUser(int /*num*/) {
    engine::NotBuilt();
}

void RoleManager::SetTimeFromUpdate() {
    engine::NotBuilt();
}

void RoleManager::ClearTimeFromUpdate() {
    engine::NotBuilt();
}

UpdateStatus RoleManager::GetUpdateStatusByTimeFromUpdate() {
    engine::NotBuilt();
    return {};
}

void RoleManager::SaveMovieData() {
    engine::NotBuilt();
}

void RoleManager::SaveSaleData() {
    engine::NotBuilt();
}

void RoleManager::ClearShouCang() {
    engine::NotBuilt();
}

void RoleManager::ClearBookDes() {
    engine::NotBuilt();
}

void RoleManager::ClearAutoCostLight() {
    engine::NotBuilt();
}

void RoleManager::ClearHigheastPayPerChapter() {
    engine::NotBuilt();
}

void RoleManager::ClearUploadTime() {
    engine::NotBuilt();
}

void RoleManager::ClearSubTheme() {
    engine::NotBuilt();
}

void RoleManager::ClearNovelData() {
    engine::NotBuilt();
}
