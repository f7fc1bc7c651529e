#include "platform/identity/RealNamePanel.h"

REGISTER_COMPONENT(RealNamePanel);

void RealNamePanel::OnOpenIng() {
    engine::NotBuilt();
}
