#include "home/state/HouseManage.h"

REGISTER_COMPONENT(HouseManage);

void HouseManage::Awake() {
    S = this;
}

void HouseManage::InitJiaJuList() {
    engine::NotBuilt();
}

std::string HouseManage::GetJiajuBuff(JiajuType /*type*/, int /*index*/) const {
    engine::NotBuilt();
    return {};
}

int HouseManage::GetMaxLight() const {
    engine::NotBuilt();
    return 0;
}

int HouseManage::GetExtraFitStar(const FitSetting& /*fit*/) const {
    engine::NotBuilt();
    return 0;
}

int HouseManage::GetExtraFitStar(int /*fitId*/) const {
    engine::NotBuilt();
    return 0;
}
