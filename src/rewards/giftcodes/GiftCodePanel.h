#pragma once

#include "shell/panels/PanelBase.h"

// Redeems a gift code, once for each account.
class GiftCodePanel : public PanelBase {};
