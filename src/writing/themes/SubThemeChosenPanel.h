#pragma once

#include "shell/panels/PanelBase.h"

// Adds a further theme to the running serial, then goes on to the next chapter.
class SubThemeChosenPanel : public PanelBase {
public:
    void Init();
};
