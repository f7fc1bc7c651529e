#pragma once

#include "shell/panels/PanelBase.h"

struct TaskSetting;

// The current task of the newcomer chain, with the way to it and its reward.
class NewComerTaskPanel : public PanelBase {
public:
    void Init(const TaskSetting& task);
};
