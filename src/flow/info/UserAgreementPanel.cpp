#include "flow/info/UserAgreementPanel.h"

REGISTER_COMPONENT(UserAgreementPanel);

void UserAgreementPanel::OnOpenIng() {
    engine::NotBuilt();
}
