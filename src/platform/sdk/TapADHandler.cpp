/*
 * Runs a cycle of loading a rewarded video, playing it and loading the next, with one flag for a
 * loaded video and one node for the card on screen. The start must succeed before the first load.
 * A watched video sets a flag on the ad controller, which is how the reward leaves this class.
 */
#include "platform/sdk/TapADHandler.h"

#include "platform/ads/ADController.h"
#include "platform/ads/VideoCard.h"
#include "platform/services/Device.h"
#include "platform/services/Settings.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/startup/Game.h"

namespace {

constexpr int noVideoCode = 1;

void ToastAndCoolDown(const std::string& text) {
    if (Tongzhi::S) Tongzhi::S->CreatTongzhi(text);
    EventCenter::Call<EventDef::AdButtonColdDown>();
}

}  // namespace

void TapADHandler::InitAD() {
    Timer::NextFrame(this, [this] {
        // A failed start raises no entry event and loads nothing.
        if (Settings::Current().fail.adStart) {
            return Game::Instance().ReportStartFailure("广告SDK初始化失败，需要重新发起广告请求！");
        }
        Log::Info("广告SDK初始化成功");
        EventCenter::Call<EventDef::OnEnterGame>();
        LoadRewardAd();
    });
}

void TapADHandler::LoadRewardAd() {
    Timer::NextFrame(this, [this] {
        videoIsLoaded = !Settings::Current().fail.adLoad;
        // A failed load is not repeated here; the next request for a video starts another.
        if (!videoIsLoaded) onRewardedVideoAdLoadFail(noVideoCode, "暂时没有可播放的视频");
    });
}

void TapADHandler::ShowRewardAd() {
    // The node holds while the card exists, so a second request during a video is ignored.
    if (playing) return;
    if (!videoIsLoaded) {
        // The request itself is not remembered: once the new load succeeds, the player has to ask
        // again.
        ToastAndCoolDown("广告正在加载...");
        LoadRewardAd();
        return;
    }
    Log::Info("激励广告开始播放");
    playing = VideoCard::Show(Lifetime(this).Guard([this](bool watchedToEnd) {
        // The reward is settled before the close handler starts the next load. A video left early
        // brings no reward but is still used up.
        if (watchedToEnd) onRewardVerified(!Settings::Current().fail.adReward);
        onRewardedVideoAdClosed();
    }));
}

void TapADHandler::RequestPermissionsIfNeeded() {
    Device::Current().RequestAdPermissions();
}

void TapADHandler::onRewardVerified(bool verified) {
    if (!verified) return Log::Warning("激励广告的奖励未通过验证");
    Log::Info("激励广告发放奖励");
    if (ADController::S) ADController::S->handleReward = true;
}

void TapADHandler::onRewardedVideoAdLoadFail(int code, const std::string& message) {
    Log::Error("激励广告加载失败：{} {}", code, message);
    ToastAndCoolDown(fmt::format("激励广告加载失败！\n错误码code：{}\n消息message：{}", code, message));
}

void TapADHandler::onRewardedVideoAdClosed() {
    // Cleared at once, because the new load answers a frame later and the finished video must not
    // be shown again until then.
    videoIsLoaded = false;
    LoadRewardAd();
}
