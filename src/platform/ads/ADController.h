#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "platform/ads/ADRewardType.h"

struct AwardData;

// Every offer of a bonus for a video goes through here: the daily quota, the cooldown, coupons and the payout.
class ADController : public Component {
public:
    // Preferences: the videos left today, and those ever watched on this device.
    static constexpr const char* adNumLeftKey = "AdNumLeft";
    static constexpr const char* totalWatchedKey = "TotalADWatchNum";

    static inline Ref<ADController> S;

    // Asks for the reward, an ADRewardType. A refusal is shown to the player. Otherwise a coupon of the kind, a generic
    // one or a video pays, and the reward is handed over in a later frame. The two positions only label the video.
    void UserOptToWatchAd(const std::string& rewardType, const std::string& ad_position,
                          const std::string& ad_position_type, FreeADItemType type);
    // Spends a coupon of the kind, or else a generic one; false when none is held.
    bool UseItemToFreeAD(FreeADItemType freeADtype);

    // The pause after a video that was not ready, which EventDef::AdButtonColdDown starts.
    bool CheckAdButtonInCD() const { return adBtnColdDown > 0; }
    void AdButtonEndColdDown() { adBtnColdDown = 0; }

    // A stop for the rest of the day. Requests do not consult it.
    void StopRewardVideoForAWhile();
    bool CheckIfRewardAvailable();

    // Draws a kind of coupon by weight, gives so many to the account and answers them for display.
    AwardData GetFreeAdAdvancedByWeight(std::uint64_t count);

    // No screen carries a banner, so these have no effect.
    void ShowBannerAD() {}
    void HideBannerAD() {}
    void DestroyBannerAD() {}

    void Awake() override;
    void Update() override;

    bool handleReward = false;  // The pending request has been granted, and is paid in the next frame.
    bool IsRewardVideoAvailable = true;

private:
    void HandleReward();
    static void PayReward(const std::string& rewardType, bool byVideo);

    std::string RewardType;         // Of the pending request.
    bool reallyWatchVideo = false;  // A video pays for it, not a coupon.
    float adBtnColdDown = 0;
};
