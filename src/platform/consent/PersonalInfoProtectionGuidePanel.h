#pragma once

#include <string>

#include "shell/panels/PanelBase.h"

// Asks for the player's consent, with links to the privacy policy and the user agreement.
class PersonalInfoProtectionGuidePanel : public PanelBase {
public:
    // The preference that is 1 once the player has agreed.
    static constexpr const char* consentKey = "UserProtectionStatus";

    void Init(const std::string& key, const std::string& channel);
    void OnOpenIng() override;

private:
    void OnAgree();

    std::string gameKey;
    std::string gameChannel;
    Button btn_agree = Bind("btn_agree");
    Button btn_disagree = Bind("btn_disagree");
    Button btn_showUserAgreement = Bind("btn_showUserAgreement");
    Button btn_showPrivacyAgreement = Bind("btn_showPrivacyAgreement");
};
