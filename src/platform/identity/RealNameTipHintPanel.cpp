/*
 * Shows a notice whose texts and button action are set through Init.
 */
#include "platform/identity/RealNameTipHintPanel.h"

REGISTER_COMPONENT(RealNameTipHintPanel);

void RealNameTipHintPanel::Init(const std::string& title, const std::string& content, const std::string& caption,
                                Action onOk) {
    txt_title.Set(title);
    txt_content.Set(content);
    btn_ok.SetText(caption.empty() ? "知道了" : caption);
    okHandler = std::move(onOk);
}

void RealNameTipHintPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    // Reads okHandler at the click, not at opening, so a later Init still replaces the action.
    AddBtnListener(btn_ok, [this] { RunThenClose(okHandler); });
}
