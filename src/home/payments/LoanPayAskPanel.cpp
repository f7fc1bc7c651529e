#include "home/payments/LoanPayAskPanel.h"

REGISTER_COMPONENT(LoanPayAskPanel);
