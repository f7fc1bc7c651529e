/*
 * Holds the player at the consent question until it is accepted. Agreeing records the consent,
 * starts the permission and anti-addiction steps and closes the panel; refusing only shows a
 * notice.
 */
#include "platform/consent/PersonalInfoProtectionGuidePanel.h"

#include "flow/info/UserAgreementPanel.h"
#include "platform/consent/PrivacyAgreementPanel.h"
#include "platform/online/InternalFuncMgr.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(PersonalInfoProtectionGuidePanel);

// To be called before the player can agree, since OnAgree passes both values on.
void PersonalInfoProtectionGuidePanel::Init(const std::string& key, const std::string& channel) {
    gameKey = key;
    gameChannel = channel;
}

void PersonalInfoProtectionGuidePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_agree, [this] { OnAgree(); });
    AddBtnListener(btn_disagree, [] { PanelMgr::Instance().OpenFloatWindow("只有同意请求后才能进入游戏！"); });
    AddBtnListener(btn_showPrivacyAgreement,
                   [] { PanelMgr::Instance().OpenPanel<PrivacyAgreementPanel>(PanelParentType::None); });
    AddBtnListener(btn_showUserAgreement,
                   [] { PanelMgr::Instance().OpenPanel<UserAgreementPanel>(PanelParentType::None); });
}

void PersonalInfoProtectionGuidePanel::OnAgree() {
    // Recorded first, so that the consent is stored before the steps that depend on it begin.
    Prefs::SetInt(consentKey, 1);
    InternalFuncMgr::AskForPermissonAndAntiAddiction(gameKey, gameChannel);
    Close();
}
