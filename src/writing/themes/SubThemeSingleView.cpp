/*
 * Shows one theme's name padded with spaces; Init must come first, because OnOpenIng reads its
 * pointer.
 */
#include "writing/themes/SubThemeSingleView.h"

#include "config/DataTable.h"

REGISTER_COMPONENT(SubThemeSingleView);

void SubThemeSingleView::Init(const FitSetting& theme) {
    themeSetting = &theme;
}

void SubThemeSingleView::OnOpenIng() {
    subThemeNameTxt.Set(" " + themeSetting->themeName + " ");
}
