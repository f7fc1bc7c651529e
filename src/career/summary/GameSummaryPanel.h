#pragma once

#include "shell/panels/PanelBase.h"

// The verdict on five years of writing. The first opening works it out and gives the reward.
class GameSummaryPanel : public PanelBase {
public:
    void Init();
};
