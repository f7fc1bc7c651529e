#pragma once

#include "shell/panels/PanelBase.h"

// The task window, with a tab for common tasks and one for achievements.
class TaskControlPanel : public PanelBase {
public:
    void Init();
};
