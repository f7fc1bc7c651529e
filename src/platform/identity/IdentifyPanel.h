#pragma once

#include "shell/panels/PanelBase.h"

// Checks a resident ID number on the device and marks the role as identified. Nothing typed is stored or sent.
class IdentifyPanel : public PanelBase {
public:
    void OnOpenIng() override;
};
