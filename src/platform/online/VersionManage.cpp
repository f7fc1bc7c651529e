#include "platform/online/VersionManage.h"

REGISTER_COMPONENT(VersionManage);

void VersionManage::JionQQ() {
    engine::NotBuilt();
}

bool VersionManage::CurVersionIsLowerThanTarget(std::string_view, std::string_view) {
    engine::NotBuilt();
    return false;
}

bool VersionManage::CurVersionIsHigherThanTarget(std::string_view, std::string_view) {
    engine::NotBuilt();
    return false;
}

bool VersionManage::CurVersionEqualsToTarget(std::string_view, std::string_view) {
    engine::NotBuilt();
    return false;
}

void VersionManage::Awake() {
    S = this;
}
