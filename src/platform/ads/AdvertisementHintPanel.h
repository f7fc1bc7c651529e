#pragma once

#include "shell/dialogs/DialogRequests.h"
#include "shell/panels/PanelBase.h"

// Asks whether to watch a video, and stays open until its reward has come. PanelMgr::OpenAdvertisementHint opens it.
class AdvertisementHintPanel : public PanelBase {
public:
    void Init(HintData data) { hintData = std::move(data); }
    void OnOpenIng() override;
    void Clear() override { hintData = {}; }

private:
    void OnOkClick();

    HintData hintData;
    Button btn_watchAD = Bind("btn_watchAD");
    Button btn_cancel = Bind("btn_cancel");
    Text txt_content = Bind("txt_content");
    Button btn_emptyClose = Bind("btn_emptyClose");
};
