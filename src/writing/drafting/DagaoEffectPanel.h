#pragma once

#include "shell/panels/PanelBase.h"

// The idea words that float about while a draft is outlined. They fly into the book on StopDaGaoTxtMove.
class DagaoEffectPanel : public PanelBase {
public:
    void Init();

    bool initOk = false;  // Open and set up.
};
