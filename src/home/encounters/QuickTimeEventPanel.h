#pragma once

#include "home/encounters/QTEresult.h"
#include "shell/panels/PanelBase.h"

// The timing game that decides an encounter. It answers with the event QuickTimeEventResult.
class QuickTimeEventPanel : public PanelBase {
public:
    void Init();
    void StopPointer();
};
