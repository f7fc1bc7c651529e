/*
 * Fills the question from hintData and ties each button to its callback. Init must come before
 * opening, since the texts are copied to the controls here.
 */
#include "shell/dialogs/QuestionPanel.h"

#include "shell/display/LanguageUtil.h"

void QuestionPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(btn_ok, [this] { RunThenClose(hintData.okCallBack); });
    AddBtnListener(btn_cancel, [this] { RunThenClose(hintData.cancelCallBack); });
    txt_content.Set(hintData.content);
    LanguageUtil::SetText(btn_ok, hintData.OkCaption());
    LanguageUtil::SetText(btn_cancel, hintData.CancelCaption());
}
