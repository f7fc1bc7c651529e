#pragma once

#include "shell/panels/PanelBase.h"

// The monthly payment on a house loan. It stops game time.
class LoanPayAskPanel : public PanelBase {};
