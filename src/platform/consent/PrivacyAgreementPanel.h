#pragma once

#include "shell/panels/PanelBase.h"

// The privacy policy.
class PrivacyAgreementPanel : public PanelBase {
public:
    void OnOpenIng() override;
};
