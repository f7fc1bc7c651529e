#include "rules/manager/RoleManager.h"

#include "engine/core/Log.h"

void RoleManager::ChargeRdmEncounterByRate(int /*rate*/, EncounterType /*type*/, bool /*isAutoCharge*/) {
    engine::NotBuilt();
}

void RoleManager::RevokeRdmEncounter() {
    engine::NotBuilt();
}
