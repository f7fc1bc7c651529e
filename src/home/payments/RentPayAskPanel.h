#pragma once

#include "shell/panels/PanelBase.h"

// The landlord's question: pay the rent by the day, the month or the year. It stops game time.
class RentPayAskPanel : public PanelBase {};
