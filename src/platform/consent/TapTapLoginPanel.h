#pragma once

#include "shell/panels/PanelBase.h"

// The store's login. It closes at once on a device that has passed the check before.
class TapTapLoginPanel : public PanelBase {
public:
    void OnOpenIng() override;

private:
    void ClosedBy();

    Button btn_login = Bind("btn_login");
};
