#pragma once

#include "shell/panels/SingleViewBase.h"

struct FitSetting;

// A theme in a list to choose from; locked when the role lacks its card.
class BookThemeSingleView : public SingleViewBase {
public:
    void Init(const FitSetting& setting, Action onClick);
    void OnChoose(bool chosen) { img.SetSelected(chosen); }

    const FitSetting* theme = nullptr;

private:
    Button img = Bind("img");
    Image img_icon = Bind("img_icon");
    Image outFrameImg = Bind("outFrameImg");
    Text txt_name = Bind("txt_name");
    Text txt_lv = Bind("txt_lv");
};
