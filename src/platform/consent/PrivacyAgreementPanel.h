#pragma once

#include "platform/consent/AgreementPage.h"

// The privacy policy.
class PrivacyAgreementPanel : public AgreementPage {};
