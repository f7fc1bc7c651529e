#include "platform/sdk/SDKManager.h"

#include "engine/core/Log.h"
#include "shell/events/EventCenter.h"

SDKManager& SDKManager::Instance() {
    static SDKManager instance;
    return instance;
}

void SDKManager::InitSDK() {
    engine::NotBuilt();
    EventCenter::Call<EventDef::OnEnterGame>();
}

void SDKManager::OnQuit() {
    engine::NotBuilt();
}

void SDKManager::TapTapLogin() {
    engine::NotBuilt();
}

void SDKManager::TapTapCheckLogin() {
    engine::NotBuilt();
}

void SDKManager::TapTapRealName() {
    engine::NotBuilt();
}

void SDKManager::WatchRewardAD(const std::string&, const std::string&) {
    engine::NotBuilt();
}

void SDKManager::GetTimeStampUrlInfo(engine::Lifetime, CloudCallback) {
    engine::NotBuilt();
}

void SDKManager::GetAdLimitInfo(engine::Lifetime, CloudCallback) {
    engine::NotBuilt();
}

void SDKManager::GetPivateAntiAddictionApi(engine::Lifetime, CloudCallback) {
    engine::NotBuilt();
}

void SDKManager::GetPostAndPropaganda(engine::Lifetime, CloudCallback) {
    engine::NotBuilt();
}

void SDKManager::GetQQGroupInfo(engine::Lifetime, CloudCallback) {
    engine::NotBuilt();
}

void SDKManager::GetGMCode(engine::Lifetime, CloudCallback) {
    engine::NotBuilt();
}
