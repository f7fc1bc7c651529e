#include "writing/themes/SubThemeChosenPanel.h"

REGISTER_COMPONENT(SubThemeChosenPanel);

void SubThemeChosenPanel::Init() {
    engine::NotBuilt();
}
