#include "shell/guides/Guide.h"

REGISTER_COMPONENT(Guide);

void Guide::GuideCharge(GuideId, Action, int) {
    engine::NotBuilt();
}

bool Guide::HasShown(GuideId) const {
    engine::NotBuilt();
    return false;
}

int Guide::GetGuideIndex(GuideId) {
    engine::NotBuilt();
    return 0;
}

void Guide::GetHouseRentGuideByHouseLevel(int) {
    engine::NotBuilt();
}

void Guide::GetHouseBuyGuideByHouseLevel(int) {
    engine::NotBuilt();
}

void Guide::Awake() {
    S = this;
}
