#include "platform/online/InternalFuncMgr.h"

#include "engine/core/Log.h"

namespace InternalFuncMgr {

void AndroidJoinQQGroup(const std::string&) {
    engine::NotBuilt();
}

bool SearchAppExistenceByPackageName(const PushUrlSetting&) {
    engine::NotBuilt();
    return false;
}

void AskForPermissonAndAntiAddiction(const std::string&, const std::string&) {
    engine::NotBuilt();
}

}  // namespace InternalFuncMgr
