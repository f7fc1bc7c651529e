/*
 * Registers the real-name terms, which open and close as AgreementPage does.
 */
#include "platform/consent/RealNameAgreementPanel.h"

REGISTER_COMPONENT(RealNameAgreementPanel);
