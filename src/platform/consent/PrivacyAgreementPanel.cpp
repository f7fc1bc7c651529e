/*
 * Registers the privacy page, whose behaviour comes from AgreementPage.
 */
#include "platform/consent/PrivacyAgreementPanel.h"

REGISTER_COMPONENT(PrivacyAgreementPanel);
