#pragma once

#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "platform/services/CloudObject.h"

class TapADHandler;
class TapTapSdkHandler;

// The one door to the store's login, the video provider and the cloud objects. Every answer comes in a later frame.
class SDKManager {
public:
    // The preference that is 1 once the player may play without limits, 0 for a minor and -1 before any check.
    static constexpr const char* verifiedKey = "VerifyAntiAddiction";

    static SDKManager& Instance();

    // Starts the services. The video provider's successful start raises EventDef::OnEnterGame.
    void InitSDK();
    // Ends the application.
    void OnQuit();

    // The store's login and its real-name step.
    void TapTapLogin();
    void TapTapCheckLogin();
    void TapTapRealName();

    // For ADController.
    void WatchRewardAD(const std::string& ad_position, const std::string& ad_position_type);

    // Cloud objects. The callback gets null when there is no such object, and is not called when the query fails.
    using CloudCallback = std::function<void(const CloudObject*)>;
    void GetTimeStampUrlInfo(engine::Lifetime owner, CloudCallback callback);
    void GetAdLimitInfo(engine::Lifetime owner, CloudCallback callback);
    void GetPivateAntiAddictionApi(engine::Lifetime owner, CloudCallback callback);
    void GetPostAndPropaganda(engine::Lifetime owner, CloudCallback callback);
    void GetQQGroupInfo(engine::Lifetime owner, CloudCallback callback);
    void GetGMCode(engine::Lifetime owner, CloudCallback callback);

    // The two handlers, which live on the start-up object.
    TapTapSdkHandler& Store();
    TapADHandler& Videos();
};
