#pragma once

#include "shell/dialogs/DialogRequests.h"
#include "shell/panels/PanelBase.h"

// Asks whether to watch a video, and stays open until its reward has come. PanelMgr::OpenAdvertisementHint opens it.
class AdvertisementHintPanel : public PanelBase {
public:
    void Init(HintData data);
};
