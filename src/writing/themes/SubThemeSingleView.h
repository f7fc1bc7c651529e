#pragma once

#include "shell/panels/SingleViewBase.h"

struct FitSetting;

// The name of one of a book's themes, in the sub-theme window's lines.
class SubThemeSingleView : public SingleViewBase {
public:
    void Init(const FitSetting& theme);
    void OnOpenIng() override;

    const FitSetting* themeSetting = nullptr;

private:
    Text subThemeNameTxt = Bind("subThemeNameTxt");
};
