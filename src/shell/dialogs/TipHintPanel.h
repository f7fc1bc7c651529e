#pragma once

#include "shell/panels/PanelBase.h"

// A notice that stops game time until its one button is pressed.
class TipHintPanel : public PanelBase {
public:
    // A long text goes into a scrolling view. `align` is 0 for centred text, 1 for left and 2 for right.
    void Init(const std::string& title, const std::string& content, bool isScroll, int align, Action confirm);
    void OnOpenIng() override;
    void Clear() override { confirmCallBack = {}; }

private:
    Text txt_title = Bind("txt_title");
    Text txt_content = Bind("txt_content");
    Scroll scroll = Bind("scroll");
    Text txt_scrollContent = Bind("txt_scrollContent");
    Button btn_ok = Bind("btn_ok");
    Action confirmCallBack;
};
