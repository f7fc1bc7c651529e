#pragma once

#include "shell/panels/PanelBase.h"

// The knapsack: the role's items, its theme cards and the account's items.
class KnapsackPanel : public PanelBase {
public:
    void Init();
};
