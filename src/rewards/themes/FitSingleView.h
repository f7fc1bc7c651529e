#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// A book type's name with a theme's stars for it.
class FitSingleView : public SingleViewBase {
public:
    void Init(const std::string& name, int stars);
    // Shows or hides the plus-one mark. With it, a star pops in and rings at that step of the scale.
    void Upgrade(bool isThisUpgrade, int gamut);
};
