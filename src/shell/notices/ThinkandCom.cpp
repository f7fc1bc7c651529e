#include "shell/notices/ThinkandCom.h"

REGISTER_COMPONENT(ThinkandCom);

void ThinkandCom::Addthink(const std::string&) {
    engine::NotBuilt();
}

void ThinkandCom::Awake() {
    S = this;
}
