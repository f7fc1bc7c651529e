#pragma once

#include "shell/panels/PanelBase.h"

// A card that explains one thing. Game time runs on behind it.
class BigTipsPanel : public PanelBase {
public:
    void Init(const std::string& label, const std::string& content);
    void OnOpenIng() override;

private:
    Text txt_label = Bind("txt_label");
    Text txt_content = Bind("txt_content");
    Scroll scroll = Bind("scroll");
    Button btn_close = Bind("btn_close");
    Button btn_emptyClose = Bind("btn_emptyClose");
};
