#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

int RoleManager::CurTotalPayNum() {
    engine::NotBuilt();
    return 0;
}

void RoleManager::AddCurTotalPay(int /*count*/) {
    engine::NotBuilt();
}

void RoleManager::DecreaseTotalPay(int /*count*/) {
    engine::NotBuilt();
}

void RoleManager::InheritTotalPay(int /*netSettingId*/) {
    engine::NotBuilt();
}

double RoleManager::CalcDingYueAddPerChapter(int /*netSettingId*/, double /*score*/) {
    engine::NotBuilt();
    return 0;
}

float RoleManager::CalcPayEarningPerChapter(int /*netSettingId*/) {
    engine::NotBuilt();
    return 0;
}

double RoleManager::CalcNeedLightScore() {
    engine::NotBuilt();
    return 0;
}

double RoleManager::DingYueFixParam() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::RankFixVal() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::NewBookFixVal() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::CalcNewBookRank() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::HideRankParam() {
    engine::NotBuilt();
    return 0;
}

int RoleManager::HideRankParam2() {
    engine::NotBuilt();
    return 0;
}

float RoleManager::GetFansParam(int /*netSettingId*/) {
    engine::NotBuilt();
    return 0;
}

float RoleManager::GetPayParam(int /*netSettingId*/) {
    engine::NotBuilt();
    return 0;
}

float RoleManager::GetKeepParam(int /*netSettingId*/) {
    engine::NotBuilt();
    return 0;
}

float RoleManager::GetLightParam(int /*netSettingId*/) {
    engine::NotBuilt();
    return 0;
}

float RoleManager::TitleFansNetParam(int /*netSettingId*/) {
    engine::NotBuilt();
    return 0;
}
