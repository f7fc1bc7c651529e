#include "platform/ads/AdvertisementHintPanel.h"

REGISTER_COMPONENT(AdvertisementHintPanel);

void AdvertisementHintPanel::Init(HintData) {
    engine::NotBuilt();
}
