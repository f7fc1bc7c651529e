#pragma once

#include "shell/panels/PanelBase.h"

// The writer's profile: skills, standing and every book so far.
class WiKiPanel : public PanelBase {
public:
    // Page 0 is the profile.
    void Init(int pageIndex);
};
