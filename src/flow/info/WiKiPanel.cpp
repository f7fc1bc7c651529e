#include "flow/info/WiKiPanel.h"

REGISTER_COMPONENT(WiKiPanel);

void WiKiPanel::Init(int) {
    engine::NotBuilt();
}
