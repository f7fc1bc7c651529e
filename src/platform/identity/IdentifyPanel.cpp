#include "platform/identity/IdentifyPanel.h"

REGISTER_COMPONENT(IdentifyPanel);

void IdentifyPanel::OnOpenIng() {
    engine::NotBuilt();
}
