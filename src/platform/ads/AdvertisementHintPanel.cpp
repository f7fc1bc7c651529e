/*
 * Shows the offer and passes the player's choice to the callbacks in hintData. The watch button
 * leaves the dialog open until OnAdHintClosed arrives, while the other two buttons close it.
 */
#include "platform/ads/AdvertisementHintPanel.h"

#include "shell/display/LanguageUtil.h"
#include "shell/events/EventCenter.h"

REGISTER_COMPONENT(AdvertisementHintPanel);

void AdvertisementHintPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    EventCenter::AddListener<EventDef::OnAdHintClosed>(WhileOpen(), [this] { Close(); });
    AddBtnListener(btn_watchAD, [this] { OnOkClick(); });
    AddBtnListener(btn_cancel, [this] { RunThenClose(hintData.cancelCallBack); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    txt_content.Set(hintData.content);
    // The default caption stands in when the caller gives none.
    LanguageUtil::SetText(btn_watchAD, hintData.str_okBtn.empty() ? "看广告" : hintData.str_okBtn);
    LanguageUtil::SetText(btn_cancel, hintData.CancelCaption());
}

void AdvertisementHintPanel::OnOkClick() {
    // A copy, since the callback may close the dialog.
    if (const Action watch = hintData.okCallBack) watch();
}
