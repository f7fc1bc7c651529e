#include "platform/consent/TapTapLoginPanel.h"

REGISTER_COMPONENT(TapTapLoginPanel);

void TapTapLoginPanel::OnOpenIng() {
    engine::NotBuilt();
}
