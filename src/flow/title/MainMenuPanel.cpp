#include "flow/title/MainMenuPanel.h"

REGISTER_COMPONENT(MainMenuPanel);

void MainMenuPanel::InitBtnPos() {
    engine::NotBuilt();
}

void MainMenuPanel::Awake() {
    S = this;
}
