/*
 * Takes a request for a bonus from the tap to the payout. UserOptToWatchAd refuses it, grants it
 * at once for a coupon, or starts a video and keeps the request in RewardType and
 * reallyWatchVideo. Update pays it through HandleReward as soon as handleReward is up and the role
 * data is loaded; this class raises that flag itself only for coupons. The day-long stop stands
 * apart from this path and is kept in the preferences and in TimeManager.
 */
#include "platform/ads/ADController.h"

#include "config/DataTable.h"
#include "platform/online/TimeManager.h"
#include "platform/sdk/SDKManager.h"
#include "platform/services/Device.h"
#include "records/RoleDataModel.h"
#include "rewards/awards/AwardData.h"
#include "rewards/items/ItemManager.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(ADController);

namespace {

constexpr float coolDownSeconds = 5;
constexpr int couponLotteryType = 3;

// The preferences of the day-long stop.
constexpr const char* stoppedAtKey = "@1";
constexpr const char* stopCountKey = "@0";
constexpr const char* notStopped = "NotStop";

// From the role's inventory before the account's.
bool SpendCoupon(FreeADItemType coupon) {
    ItemManager& items = ItemManager::Instance();
    const int id = static_cast<int>(coupon);
    for (const bool isPublic : {false, true}) {
        if (items.FindItemCount(id, isPublic) > 0 && items.LoseItem(id, 1, isPublic)) return true;
    }
    return false;
}

void CountWatchedVideo() {
    // Lowers the day's quota and raises the lifetime total, by which VideoCard also picks its next
    // spot.
    Prefs::SetInt(ADController::adNumLeftKey, Prefs::GetInt(ADController::adNumLeftKey) - 1);
    const int total = Prefs::GetInt(ADController::totalWatchedKey) + 1;
    RoleManager::Instance().AddTotalADWatchNum();
    Prefs::SetInt(ADController::totalWatchedKey, total);
}

}  // namespace

void ADController::Awake() {
    S = this;
    // The event sets the pause to the full five seconds, however much was left of an earlier one.
    EventCenter::AddListener<EventDef::AdButtonColdDown>(this, [this] { adBtnColdDown = coolDownSeconds; });
}

// The order of the tests is the rule. Quota and cooldown come before the coupon, so neither can be
// bypassed with one; the network comes after it, so a coupon also works offline.
void ADController::UserOptToWatchAd(const std::string& rewardType, const std::string& ad_position,
                                    const std::string& ad_position_type, FreeADItemType type) {
    if (handleReward) return;  // A second tap before the first is paid would spend a coupon for nothing.

    if (Prefs::GetInt(adNumLeftKey) <= 0) {
        PanelMgr::Instance().OpenFloatWindow(
            "今日已无广告次数，请明日再来！（如果今日广告上限还未刷新，试着联网重新进入游戏？）");
    } else if (CheckAdButtonInCD()) {
        Tongzhi::S->CreatTongzhi("广告冷却中，请" + Arithmetic::Format(adBtnColdDown, "0") + "秒后尝试...");
    } else if (UseItemToFreeAD(type)) {
        RewardType = rewardType;
        reallyWatchVideo = false;
        handleReward = true;
    } else if (!Device::Current().IsOnline()) {
        Tongzhi::S->CreatTongzhi("广告请求失败，请检查是否有网络！");
    } else {
        RewardType = rewardType;
        reallyWatchVideo = true;
        SDKManager::Instance().WatchRewardAD(ad_position, ad_position_type);
    }
}

bool ADController::UseItemToFreeAD(FreeADItemType freeADtype) {
    // The generic coupon is tried second, and not again when it was the kind asked for.
    return SpendCoupon(freeADtype) || (freeADtype != FreeADItemType::None && SpendCoupon(FreeADItemType::None));
}

void ADController::Update() {
    if (!RoleDataModel::Instance().InitOk) return;
    adBtnColdDown = std::max(adBtnColdDown - Frame::Delta(), 0.0F);
    if (handleReward) HandleReward();
}

void ADController::HandleReward() {
    // The request is over before its effect runs, so that it is paid once whatever the effect does.
    handleReward = false;
    // The fields are emptied before the payout, so a request made during the payout would not be
    // wiped afterwards.
    const std::string reward = std::exchange(RewardType, "");
    const bool byVideo = std::exchange(reallyWatchVideo, false);

    AchievementManager::Instance().ChangeProcess(TaskType::ADClickNum);
    engine::Shielded([&] { PayReward(reward, byVideo); });
    AdButtonEndColdDown();
    // Only a video uses up the quota: with 5 left, a coupon leaves 5 and a video leaves 4.
    if (byVideo) CountWatchedVideo();
}

AwardData ADController::GetFreeAdAdvancedByWeight(std::uint64_t count) {
    std::vector<int> coupons;
    std::vector<int> weights;
    for (const GFLotterySetting& prize : DataTable::GFLotteryList()) {
        if (CommonUtil::ToInt32(prize.type) != couponLotteryType) continue;
        // Both lists grow together, so an index drawn from the weights also fits the coupons.
        coupons.push_back(CommonUtil::ToInt32(prize.awardId));
        weights.push_back(CommonUtil::ToInt32(prize.weight));
    }
    // Without a coupon row in the lottery table the generic coupon is given, and no draw is made
    // from an empty list.
    const int id =
        coupons.empty() ? static_cast<int>(FreeADItemType::None) : coupons[CommonUtil::GetIndexByWeight(weights)];
    ItemManager::Instance().GetItem(id, count, true);
    return {AwardType::Item, id, count, true};
}

void ADController::StopRewardVideoForAWhile() {
    IsRewardVideoAvailable = false;
    // This value serves only as a mark that a stop is set; the time used for the reckoning is the
    // one handed to TimeManager.
    Prefs::SetString(stoppedAtKey, std::to_string(CGameTime::Now().ToMilliseconds()));
    TimeManager::SetADRewardTime(CGameTime::GetTimeStamp());
}

bool ADController::CheckIfRewardAvailable() {
    const std::string stoppedAt = Prefs::GetString(stoppedAtKey);
    if (stoppedAt.empty() || stoppedAt == notStopped) return true;

    const std::int64_t stop = TimeManager::GetADRewardTime();
    // The stop is read from the save, so it may lie at either end of time.
    if (CGameTime::GetTo24TimeStampByTimeStamp(stop) >= Arithmetic::Subtract(CGameTime::GetTimeStamp(), stop)) {
        // The stop holds while the time passed since it is no longer than what was left of its
        // day. Set at 18:00 it has six hours: at 23:00 five have passed and it holds, at 01:00
        // seven have and it ends.
        return false;
    }
    Prefs::SetInt(stopCountKey, 0);
    // The mark lets later calls answer at the first test, until a new stop is set.
    Prefs::SetString(stoppedAtKey, notStopped);
    return true;
}
