#include "home/encounters/QuickTimeEventPanel.h"

REGISTER_COMPONENT(QuickTimeEventPanel);

void QuickTimeEventPanel::Init() {
    engine::NotBuilt();
}

void QuickTimeEventPanel::StopPointer() {
    engine::NotBuilt();
}
