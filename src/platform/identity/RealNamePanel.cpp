/*
 * Collects a name and an ID number and hands them to AntiAddictionHandle; submitting does not
 * close the form, the CloseRealNamePanel event does.
 */
#include "platform/identity/RealNamePanel.h"

#include "platform/consent/RealNameAgreementPanel.h"
#include "platform/identity/AntiAddictionHandle.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(RealNamePanel);

void RealNamePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    // Ticked anew at each opening, so OnSubmit refuses only after the player has unticked it.
    btn_agree.SetOn(true);
    AddBtnListener(btn_submit, [this] { OnSubmit(); });
    AddBtnListener(btn_quit, [] { AntiAddictionHandle::SaveAndQuitGame(); });
    AddBtnListener(btn_clearNameField, [this] { inputField_name.Set(""); });
    AddBtnListener(btn_clearIdField, [this] { inputField_ID.Set(""); });
    AddBtnListener(btn_openAgreement,
                   [] { PanelMgr::Instance().OpenPanel<RealNameAgreementPanel>(PanelParentType::None); });
    EventCenter::AddListener<EventDef::CloseRealNamePanel>(WhileOpen(), [this] { Close(); });
}

void RealNamePanel::Clear() {
    inputField_name.Set("");
    inputField_ID.Set("");
}

void RealNamePanel::OnSubmit() {
    if (!btn_agree.IsOn()) return PanelMgr::Instance().OpenFloatWindow("请阅读并同意“认证服务协议”");
    // The ID goes first and the name second; both are strings, so swapping them would still
    // compile.
    AntiAddictionHandle::Instance().RealNameAndAntiAddiction(inputField_ID.Get(), inputField_name.Get());
}
