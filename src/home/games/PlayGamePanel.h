#pragma once

#include "shell/panels/PanelBase.h"

class CellPhonePanel;

// The phone's games, which turn money and energy into inspiration.
class PlayGamePanel : public PanelBase {
public:
    // A tap outside closes the phone as well.
    void Init(CellPhonePanel* phone);
};
