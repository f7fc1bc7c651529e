#pragma once

#include <vector>

struct TheUpdateingBookItem;

// How well a book's type and themes suit each other and its site.
class Fitness {
public:
    // The fit score, 2 to 5.
    static double Fit(int typeId, int themeId, int netSettingId, const std::vector<int>& subThemeIdList);
    // The grade behind it, 1 to 7.
    static double CalcZhanLi(int typeId, int themeId, int netSettingId, const std::vector<int>& subThemeIdList);
    // The grade of a pair before any site is chosen.
    static int ZhanLiBeforeUpload(int typeId, int themeId);
    // The fit score of the role's current book, with its sub-themes and on its site.
    static double FitOf(const TheUpdateingBookItem& book);
    // Sets the running serial's `FitScoer` anew from its type, themes and site. Does nothing without a serial.
    static void RefreshSerialFit();
};
