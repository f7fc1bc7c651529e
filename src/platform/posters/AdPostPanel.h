#pragma once

#include "shell/panels/PanelBase.h"

// A poster from the wall at full size, with a link to what it promotes.
class AdPostPanel : public PanelBase {
public:
    // 0 is the poster, 1 the promotion picture.
    void Init(int postType);
};
