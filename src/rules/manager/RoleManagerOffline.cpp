#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

void RoleManager::SearchTimeStamp(engine::Lifetime /*owner*/, std::function<void(std::int64_t)> /*callback*/) {
    engine::NotBuilt();
}

std::int64_t RoleManager::AnalysisTimeStampFromWeb(int /*index*/, const std::string& /*answer*/) {
    engine::NotBuilt();
    return 0;
}

std::string RoleManager::GetTimeStampUrl(int /*index*/) {
    engine::NotBuilt();
    return {};
}

std::int64_t RoleManager::CalcOffLineMoney(int /*minute*/, float /*titleOfflineParam*/) {
    engine::NotBuilt();
    return 0;
}

float RoleManager::CalcOffLineLight(int /*minute*/, float /*titleOfflineParam*/) {
    engine::NotBuilt();
    return 0;
}

void RoleManager::AddStoredOfflineMoney(std::int64_t /*money*/) {
    engine::NotBuilt();
}

void RoleManager::AddStoredOfflineLight(int /*light*/) {
    engine::NotBuilt();
}

void RoleManager::GetAllDingYueOffLineAward(engine::Lifetime /*owner*/, engine::Action /*callback*/,
                                            AwardType /*awardType*/, bool /*withAD*/) {
    engine::NotBuilt();
}

void RoleManager::InitOfflineAlert() {
    engine::NotBuilt();
}

void RoleManager::OnlineAddLight(int /*num*/) {
    engine::NotBuilt();
}
