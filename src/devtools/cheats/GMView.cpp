/*
 * Wires the buttons of the full cheat panel to their actions. Some run a function of Cheats, while
 * others act directly on the role's data, the save, the stored preferences or the process itself.
 * The two real-name helpers share two preference keys: one shows what is stored, the other resets
 * it.
 */
#include "devtools/cheats/GMView.h"

#include "devtools/cheats/Cheats.h"
#include "flow/saves/ArchiveMgr.h"
#include "platform/sdk/SDKManager.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(GMView);

namespace {

constexpr const char* birthdayKey = "VerifyBirthday";

void OnCheckRealName() {
    const int userType = Prefs::GetInt(SDKManager::verifiedKey);
    std::string text = fmt::format("当前用户类型为：{}", userType);
    // The birthday is added for type 0 only; the -1 that OnLoginNewUser stores shows just the
    // type.
    if (userType == 0) text += "\n用户生日为：" + Text::Escape(Prefs::GetString(birthdayKey));
    PanelMgr::Instance().OpenTipsHint("提示", text);
}

void OnLoginNewUser() {
    // Both keys are reset together, so no birthday outlives the status it was stored with. The
    // message then asks for the game to be reopened.
    Prefs::SetInt(SDKManager::verifiedKey, -1);
    Prefs::SetString(birthdayKey, "");
    PanelMgr::Instance().OpenTipsHint("提示", "实名状态已清空，请重新打开游戏.");
}

}  // namespace

void GMView::BindOwnButtons() {
    BindCheat("btn_getRewardCount", Cheats::GetRewardCount);
    BindCheat("btn_movie", [] { Cheats::OnMovieStatus(60); });
    BindCheat("btn_gainCurMoonCard", [] { Cheats::GainCardMoonCard(300'000); });
    BindCheat("btn_conclusion", Cheats::Conclusion);
    BindCheat("btn_getBuJi", Cheats::OnGetBuji);
    BindCheat("btn_clearFreeAD", Cheats::OnClearFreeAD);
    BindCheat("btn_rdmEcharge", [] { RoleDataModel::Instance().GetActivityData().set_additionalencounterrate(100); });
    BindCheat("btn_gflotteryCharge", Cheats::OnColdDownAndRemainTimesCharge);
    BindCheat("btn_refreshGFShop", [] { RoleDataModel::Instance().RefreshGoldFingerShopItems(); });
    BindCheat("btn_testSave", [] { ArchiveMgr::S->AutoSave("测试自动存档后"); });

    BindTool("btn_unlock_diff_1", Cheats::UnlockDiff_1);
    BindTool("btn_CheckRealName", OnCheckRealName);
    BindTool("btn_addHighScore", CloseCreat::AddHighScore);
    BindTool("btn_updateCurUserWithNewOne", OnLoginNewUser);
    // Ends the process at once, without running destructors; the button below throws an exception
    // instead.
    BindTool("btn_makeGameCrashed", [] { std::abort(); });
    BindTool("btn_makeGameThrowError", [] { throw std::runtime_error("非严重报错测试"); });
}
