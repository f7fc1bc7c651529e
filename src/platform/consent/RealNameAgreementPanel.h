#pragma once

#include "platform/consent/AgreementPage.h"

// The terms of the real-name check.
class RealNameAgreementPanel : public AgreementPage {};
