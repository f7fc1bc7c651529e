#include "flow/info/WalkThroughPanel.h"

REGISTER_COMPONENT(WalkThroughPanel);

void WalkThroughPanel::OnOpenIng() {
    engine::NotBuilt();
}
