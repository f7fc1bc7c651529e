#pragma once

#include "shell/panels/PanelBase.h"

// This game's own poster, with a link to its page at the store.
class PostView : public PanelBase {
public:
    void OnOpenIng() override;

private:
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_gotoUrl = Bind("btn_gotoUrl");
};
