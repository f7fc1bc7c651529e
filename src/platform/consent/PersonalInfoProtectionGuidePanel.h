#pragma once

#include <string>

#include "shell/panels/PanelBase.h"

// Asks for the player's consent, with links to the privacy policy and the user agreement.
class PersonalInfoProtectionGuidePanel : public PanelBase {
public:
    void Init(const std::string& key, const std::string& channel);
};
