#pragma once

#include "shell/panels/PanelBase.h"

// The choice of a director for the serial's film, and of how much to invest in it.
class DirectorChoosePanel : public PanelBase {
public:
    void Init();
};
