/*
 * Adds a title and a third button, which closes without running a callback.
 */
#include "shell/dialogs/CommonHintPanel.h"

REGISTER_COMPONENT(CommonHintPanel);

void CommonHintPanel::OnOpenIng() {
    QuestionPanel::OnOpenIng();
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    txt_title.Set(hintData.str_title);
}
