#include "home/encounters/RdmEncounterPanel.h"

REGISTER_COMPONENT(RdmEncounterPanel);

void RdmEncounterPanel::Init(const RdmEncounterSetting& /*setting*/) {
    engine::NotBuilt();
}

int RdmEncounterPanel::GetEncounterRateByEnergyConsume(int energy) {
    return energy / 10 + 3;
}
