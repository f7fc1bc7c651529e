#pragma once

#include "shell/panels/PanelBase.h"

// The base of the legal texts, which are all in their templates.
class AgreementPage : public PanelBase {
public:
    void OnOpenIng() override;

private:
    Button btn_close = Bind("btn_close");
    Scroll scroll = Bind("scroll");
};
