#pragma once

#include "shell/dialogs/DialogRequests.h"
#include "shell/panels/PanelBase.h"

// The base of the dialogs that ask a question and stop game time until it is answered. Either button runs its
// callback and then closes. The template has `txt_content`, `btn_ok` and `btn_cancel`.
class QuestionPanel : public PanelBase {
public:
    void Init(HintData data) { hintData = std::move(data); }
    void OnOpenIng() override;
    void Clear() override { hintData = {}; }

protected:
    HintData hintData;

private:
    Text txt_content = Bind("txt_content");
    Button btn_ok = Bind("btn_ok");
    Button btn_cancel = Bind("btn_cancel");
};
