#include "writing/hub/Setting.h"

REGISTER_COMPONENT(Setting);

void Setting::Awake() {
    S = this;
}

void Setting::OpenSetting() {
    engine::NotBuilt();
}
