#pragma once

#include "shell/panels/PanelBase.h"

// Changes the pen name, for a rewarded video or a coupon.
class RenamePanel : public PanelBase {
public:
    void Init();
};
