#include "writing/drafting/DagaoEffectPanel.h"

REGISTER_COMPONENT(DagaoEffectPanel);

void DagaoEffectPanel::Init() {
    engine::NotBuilt();
}
