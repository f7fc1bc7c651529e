/*
 * Opens the credits with game time blocked and turns a typed code into grants. The send button
 * asks SDKManager for the code list, CheckGMCode receives it, and Redeem compares the text and
 * applies what matches. An empty result from Redeem means that nothing matched.
 */
#include "devtools/ThanksPanel.h"

#include "platform/sdk/SDKManager.h"
#include "platform/services/CloudObject.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(ThanksPanel);

namespace {

// Coupons that the next role load hands out.
constexpr const char* owedCouponsKey = "FreeAD";
constexpr int couponsPerCode = 30;

// Grants whatever the typed text is the code for, and lists it.
std::string Redeem(const CloudObject& codes, const std::string& typed) {
    // Blank text matches nothing. Otherwise the comparison uses the text untrimmed, so surrounding
    // spaces count.
    const auto matches = [&](const char* field) { return !Utf8::Trim(typed).empty() && codes.Text(field) == typed; };
    std::string granted;
    if (matches("GM_CODE")) {
        Game::Instance().isDebugPack = true;
        Prefs::SetInt(Game::debugKey, 1);
        granted += "已获取GM权限；\n";
    }
    if (matches("DOWNLOAD_CODE")) {
        Game::Instance().ableToDownload = true;
        granted += "已获取存档下载权限；\n";
    }
    if (matches("FREEAD_CODE")) {
        const double owed = Prefs::GetInt(owedCouponsKey);
        // Adds to what is still owed, so 30 waiting coupons become 60. The sum is a double, which
        // cannot overflow as an int would.
        Prefs::SetInt(owedCouponsKey, Arithmetic::Truncate(owed + couponsPerCode));
        granted += "已获取30个免广告令牌；\n";
    }
    return granted;
}

}  // namespace

void ThanksPanel::OnOpenIng() {
    BlockTimeFlow();
    PanelBase::OnOpenIng();
    trans_Scroll.SetProgress(0);
    inputF_code.Set("");
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_send, [this] { SendTheCode(); });
}

void ThanksPanel::SendTheCode() {
    if (inputF_code.Get().empty()) return PanelMgr::Instance().OpenFloatWindow("神秘代码不能为空");
    SDKManager::Instance().GetGMCode(WhileOpen(), [this](const CloudObject* codes) { CheckGMCode(codes); });
}

void ThanksPanel::CheckGMCode(const CloudObject* codes) {
    if (!codes) return;
    // The field is read again here, so the text compared is what it holds when the list arrives.
    const std::string granted = Redeem(*codes, inputF_code.Get());
    PanelMgr::Instance().OpenTipsHint("提示", granted.empty() ? "错误的神秘代码。" : "神秘代码验证成功：\n" + granted);
}
