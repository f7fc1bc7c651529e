#pragma once

#include "shell/dialogs/QuestionPanel.h"

// A question under a title. A tap beside it closes it without an answer.
class CommonHintPanel : public QuestionPanel {
public:
    void OnOpenIng() override;

private:
    Text txt_title = Bind("txt_title");
    Button btn_emptyClose = Bind("btn_emptyClose");
};
