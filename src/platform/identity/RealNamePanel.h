#pragma once

#include "shell/panels/PanelBase.h"

// The form of the real-name check. EventDef::CloseRealNamePanel closes it.
class RealNamePanel : public PanelBase {
public:
    void OnOpenIng() override;
};
