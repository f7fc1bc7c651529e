#include "platform/consent/PersonalInfoProtectionGuidePanel.h"

REGISTER_COMPONENT(PersonalInfoProtectionGuidePanel);

void PersonalInfoProtectionGuidePanel::Init(const std::string&, const std::string&) {
    engine::NotBuilt();
}
