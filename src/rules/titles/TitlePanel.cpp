#include "rules/titles/TitlePanel.h"

REGISTER_COMPONENT(TitlePanel);

void TitlePanel::Init() {
    engine::NotBuilt();
}
