#include "platform/consent/PrivacyAgreementPanel.h"

REGISTER_COMPONENT(PrivacyAgreementPanel);

void PrivacyAgreementPanel::OnOpenIng() {
    engine::NotBuilt();
}
