#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// One colour of a palette. Tapping it raises ColorChoosePanel_ChooseTheColor.
class ColorChooseSingleView : public SingleViewBase {
public:
    void Init(const std::string& colourHex) { colour = colourHex; }
    void OnOpenIng() override;

    void SetMarked(bool marked) const { btn_swatch.SetSelected(marked); }

    std::string colour;

private:
    Button btn_swatch = Bind("btn_swatch");
    Node img_color = Bind("img_color");
};
