#pragma once

#include "shell/panels/PanelBase.h"

// The user agreement, on two pages.
class UserAgreementPanel : public PanelBase {
public:
    void OnOpenIng() override;
};
