#include "flow/offline/OfflineDingYueAlert.h"

REGISTER_COMPONENT(OfflineDingYueAlert);

void OfflineDingYueAlert::Init() {
    engine::NotBuilt();
}
