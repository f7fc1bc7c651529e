#pragma once

#include <string>

#include "shell/panels/PanelBase.h"

// A notice of the real-name check, with one button.
class RealNameTipHintPanel : public PanelBase {
public:
    // An empty caption reads "知道了". The action may be empty, and runs before the notice closes.
    void Init(const std::string& title, const std::string& content, const std::string& caption, Action onOk);
    void OnOpenIng() override;
    void Clear() override { okHandler = {}; }

private:
    Button btn_ok = Bind("btn_ok");
    Text txt_content = Bind("txt_content");
    Text txt_title = Bind("txt_title");
    Action okHandler;
};
