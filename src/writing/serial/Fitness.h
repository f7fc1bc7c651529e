#pragma once

#include <vector>

// How well a book's type and themes suit each other and its site.
class Fitness {
public:
    // The fit score, 2 to 5.
    static double Fit(int typeId, int themeId, int netSettingId, const std::vector<int>& subThemeIdList);
    // The grade behind it, 1 to 7.
    static double CalcZhanLi(int typeId, int themeId, int netSettingId, const std::vector<int>& subThemeIdList);
    // The grade of a pair before any site is chosen.
    static int ZhanLiBeforeUpload(int typeId, int themeId);
    // Sets the running serial's `FitScoer` anew from its type, themes and site. Does nothing without a serial.
    static void RefreshSerialFit();
};
