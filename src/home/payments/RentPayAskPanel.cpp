#include "home/payments/RentPayAskPanel.h"

REGISTER_COMPONENT(RentPayAskPanel);
