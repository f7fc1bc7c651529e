#include "flow/settings/ShowSetttingPanel.h"

REGISTER_COMPONENT(ShowSetttingPanel);

void ShowSetttingPanel::SaveSetting() {
    engine::NotBuilt();
}

void ShowSetttingPanel::Awake() {
    S = this;
}
