#pragma once

#include "shell/panels/PanelBase.h"

// The editor's advice on how to play. Game time stands still while it is open.
class WalkThroughPanel : public PanelBase {
public:
    void OnOpenIng() override;

private:
    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Image img_bianjiIcon = Bind("img_bianjiIcon");
    Scroll scroll_text = Bind("scroll_text");
};
