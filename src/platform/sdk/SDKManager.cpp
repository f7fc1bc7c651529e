/*
 * Passes calls on to the two handlers on the start-up object and to the cloud store, and keeps no
 * state of its own. The handlers are made on first use, so InitSDK has to run early only for the
 * video provider's start, which leads to the game's entry event.
 */
#include "platform/sdk/SDKManager.h"

#include "engine/device/Desktop.h"
#include "platform/sdk/TapADHandler.h"
#include "platform/sdk/TapTapSdkHandler.h"
#include "platform/services/CloudStore.h"
#include "shell/startup/Game.h"

SDKManager& SDKManager::Instance() {
    static SDKManager instance;
    return instance;
}

TapTapSdkHandler& SDKManager::Store() {
    // GetOrAdd makes repeated calls reach the same component, and with it the same login state.
    return *Game::Instance().node.GetOrAdd<TapTapSdkHandler>();
}

TapADHandler& SDKManager::Videos() {
    return *Game::Instance().node.GetOrAdd<TapADHandler>();
}

void SDKManager::InitSDK() {
    // Called only to create the handler; no login starts here.
    Store();
    Videos().InitAD();
}

void SDKManager::OnQuit() {
    engine::Desktop::Quit();
}

void SDKManager::TapTapLogin() {
    Store().Login();
}

void SDKManager::TapTapCheckLogin() {
    Store().CheckIfLoginAlready();
}

void SDKManager::TapTapRealName() {
    Store().StartRealName();
}

void SDKManager::WatchRewardAD(const std::string& ad_position, const std::string& ad_position_type) {
    // The position and its type go to the log alone; the same video is shown for each position.
    Log::Info("请求激励广告：{}{}", ad_position, ad_position_type);
    Videos().ShowRewardAd();
}

void SDKManager::GetTimeStampUrlInfo(Lifetime owner, CloudCallback callback) {
    // The object passed to the callback lives only during the call, so a callback must copy what
    // it wants to keep. This holds for all the queries below.
    CloudStore::Query(owner, "TimeStampUrlInfo", std::move(callback));
}

void SDKManager::GetAdLimitInfo(Lifetime owner, CloudCallback callback) {
    CloudStore::Query(owner, "AdLimitInfo", std::move(callback));
}

void SDKManager::GetPivateAntiAddictionApi(Lifetime owner, CloudCallback callback) {
    // The name is a lookup key and must match the stored object's name letter by letter, spelling
    // included.
    CloudStore::Query(owner, "PivateAntiAddictionApi", std::move(callback));
}

void SDKManager::GetPostAndPropaganda(Lifetime owner, CloudCallback callback) {
    CloudStore::Query(owner, "PostAndPropaganda", std::move(callback));
}

void SDKManager::GetQQGroupInfo(Lifetime owner, CloudCallback callback) {
    CloudStore::Query(owner, "QQGroupInfo", std::move(callback));
}

void SDKManager::GetGMCode(Lifetime owner, CloudCallback callback) {
    CloudStore::Query(owner, "GMCode", std::move(callback));
}
