/*
 * Shows a notice in either a plain or a scrolling text, and runs the caller's callback when its
 * button is pressed.
 */
#include "shell/dialogs/TipHintPanel.h"

REGISTER_COMPONENT(TipHintPanel);

namespace {

Align ToAlign(int align) {
    if (align == 1) return Align::Left;
    // Any value other than 1 or 2 is centred.
    return align == 2 ? Align::Right : Align::Centre;
}

}  // namespace

void TipHintPanel::Init(const std::string& title, const std::string& content, bool isScroll, int align,
                        Action confirm) {
    confirmCallBack = std::move(confirm);
    txt_title.Set(title);
    txt_content.SetActive(!isScroll);
    // Both texts are written each time, the unused one with nothing, so neither keeps words from
    // an earlier notice.
    txt_content.Set(isScroll ? "" : content);
    txt_content.SetAlign(ToAlign(align));
    scroll.SetActive(isScroll);
    txt_scrollContent.Set(isScroll ? content : "");
    scroll.SetProgress(0);
}

void TipHintPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(btn_ok, [this] { RunThenClose(confirmCallBack); });
}
