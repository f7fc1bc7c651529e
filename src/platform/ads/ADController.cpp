#include "platform/ads/ADController.h"

#include "rewards/awards/AwardData.h"

REGISTER_COMPONENT(ADController);

void ADController::UserOptToWatchAd(const std::string&, const std::string&, const std::string&, FreeADItemType) {
    engine::NotBuilt();
}

bool ADController::CheckAdButtonInCD() const {
    engine::NotBuilt();
    return false;
}

void ADController::Awake() {
    S = this;
}

AwardData ADController::GetFreeAdAdvancedByWeight(std::uint64_t) {
    engine::NotBuilt();
    return {};
}
