#include "shell/notices/Tongzhi.h"

REGISTER_COMPONENT(Tongzhi);

void Tongzhi::CreatTongzhi(const std::string&) {
    engine::NotBuilt();
}

void Tongzhi::Awake() {
    S = this;
}
