#pragma once

#include "shell/panels/PanelBase.h"

// The toast: a line that shows briefly and fades. It takes no taps and does not stop game time.
class FloatWindowPanel : public PanelBase {
public:
    void Init(const std::string& content);
    void OnOpenIng() override;

private:
    Routine FadeAway();

    Text txt_content = Bind("txt_content");
    float showTime = node.Number("showTime", 0.5F);
};
