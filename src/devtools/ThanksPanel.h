#pragma once

#include "shell/panels/PanelBase.h"

// The credits, with a field for secret codes. Game time stands still while it is open.
class ThanksPanel : public PanelBase {
public:
    void Init();
};
