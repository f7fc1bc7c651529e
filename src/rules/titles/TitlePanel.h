#pragma once

#include "shell/panels/PanelBase.h"

// The ladder of author titles, with the fans each needs and its reward.
class TitlePanel : public PanelBase {
public:
    void Init();
};
