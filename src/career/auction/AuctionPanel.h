#pragma once

#include "shell/panels/PanelBase.h"

// The auction of the serial's television rights.
class AuctionPanel : public PanelBase {
public:
    void Init(int initialPrice);
};
