#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// A book type's name with a theme's stars for it.
class FitSingleView : public SingleViewBase {
public:
    void Init(const std::string& name, int stars);
    void OnOpenIng() override;
    void Clear() override;

    // Shows or hides the plus-one mark. With it, a star pops in and rings at that step of the scale.
    void Upgrade(bool isThisUpgrade, int gamut);

private:
    // Nine stars come first, then nine moons, then suns.
    Node AddAStar();

    Node trans_grid = Bind("trans_grid");
    Node trans_higherGrid = Bind("trans_higherGrid");
    Node trans_highestGrid = Bind("trans_highestGrid");
    Text txt_name = Bind("txt_name");
    Node obj_plusOne = Bind("obj_plusOne");

    std::string theName;
    int starCount = 0;
};
