/*
 * Puts a heading and a text on a card that either of two buttons closes. Init also rewinds the
 * scroll, so a new text does not open at an old position.
 */
#include "shell/dialogs/BigTipsPanel.h"

#include "shell/display/LanguageUtil.h"

REGISTER_COMPONENT(BigTipsPanel);

void BigTipsPanel::Init(const std::string& label, const std::string& content) {
    LanguageUtil::SetText(txt_label, label);
    LanguageUtil::SetText(txt_content, content);
    scroll.SetProgress(0);
}

void BigTipsPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
}
