#pragma once

#include "shell/panels/PanelBase.h"

// The editor's advice on how to play.
class WalkThroughPanel : public PanelBase {
public:
    void OnOpenIng() override;
};
