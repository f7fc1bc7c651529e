#pragma once

#include "shell/panels/PanelBase.h"

// The gold-finger screen: the account's treasures, their shop and the lottery.
class GoldFingerPanel : public PanelBase {
public:
    void Init();
};
