#include "devtools/ThanksPanel.h"

REGISTER_COMPONENT(ThanksPanel);

void ThanksPanel::Init() {
    engine::NotBuilt();
}
