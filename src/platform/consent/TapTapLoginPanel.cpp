/*
 * Leads from the store's login to its real-name check, which starts once the close event has come.
 */
#include "platform/consent/TapTapLoginPanel.h"

#include "platform/sdk/SDKManager.h"
#include "shell/events/EventCenter.h"

REGISTER_COMPONENT(TapTapLoginPanel);

void TapTapLoginPanel::OnOpenIng() {
    // Returns before the base opens, so no listener or button is set up.
    if (Prefs::GetInt(SDKManager::verifiedKey) == 1) return Closed();
    PanelBase::OnOpenIng();
    EventCenter::AddListener<EventDef::TapTapLoginPanel_Close>(WhileOpen(), [this] { ClosedBy(); });
    AddBtnListener(btn_login, [] { SDKManager::Instance().TapTapLogin(); });
}

void TapTapLoginPanel::ClosedBy() {
    Closed();
    SDKManager::Instance().TapTapRealName();
}
