/*
 * Fills the dialog with the offline sum and lets the player claim it plainly or after a video.
 * Init sets the mode, and OnOpenIng reads it to decide which buttons may close the dialog, so Init
 * has to run first. Both claims end in OnGetOfflineAward: the plain button calls it directly,
 * while the video button only starts the advert and the OfflineEarnGet event brings the claim
 * back.
 */
#include "flow/offline/OfflineEarnGetPanel.h"

#include <fmt/format.h>

#include "platform/ads/ADController.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(OfflineEarnGetPanel);

namespace {

constexpr FreeADItemType coupon = FreeADItemType::Work;

}  // namespace

void OfflineEarnGetPanel::Init(std::int64_t amount, bool isForced) {
    forced = isForced;
    for (const char* icon : {"icon_money_small", "icon_money_big"}) Bind(icon).SetActive(!forced);
    for (const char* icon : {"icon_light_small", "icon_light_big"}) Bind(icon).SetActive(forced);
    // Only money is shown against the cap; a forced amount takes its unit alone.
    txt_totalEarnMoney.Set(UIUtil::ShowBigCount(amount) +
                           (forced ? "灵感" : fmt::format("/{}元", RoleManager::Instance().OfflineCap())));

    const std::uint64_t coupons = ItemManager::Instance().FindItemCount(static_cast<int>(coupon), true);
    txt_freeAdCount.Set(fmt::format("免广告次数：{}", coupons));
    txt_freeAdCount.SetActive(coupons != 0);
}

void OfflineEarnGetPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    txt_totalEarnDes.Set("共赚取了离线收益");

    btn_close.SetActive(!forced);
    // A forced claim gets no listener here that would close it unpaid.
    if (!forced) {
        AddBtnListener(btn_close, [this] { Close(); });
        AddBtnListener(btn_emptyClose, [this] { Close(); });
    }
    AddBtnListener(btn_getAward, [this] { OnGetOfflineAward(false); });
    AddBtnListener(btn_getAward_AD, [] {
        ADController::S->UserOptToWatchAd(ADRewardType::SuperOfflineEarnAward, "多倍", "_超级离线收益", coupon);
    });
    EventCenter::AddListener<EventDef::OfflineEarnGet>(WhileOpen(), [this] { OnGetOfflineAward(true); });
}

// The payment waits for the server's time, by when this dialog has closed.
void OfflineEarnGetPanel::OnGetOfflineAward(bool withAD) {
    const auto onPaid = [] {
        RoleManager::Instance().InitOfflineAlert();
        PanelMgr::Instance().OpenFloatWindow("领取成功！");
    };
    // Scene::Life() carries the callback instead of WhileOpen(), because Close() below ends this
    // opening before the payment arrives; onPaid captures nothing of the dialog either.
    RoleManager::Instance().GetAllDingYueOffLineAward(Scene::Life(), onPaid,
                                                      forced ? AwardType::Property : AwardType::Item, withAD);
    Close();
}
