/*
 * Forwards group joining and package lookups to the current Device, after filtering out calls that
 * have nothing to ask.
 */
#include "platform/online/InternalFuncMgr.h"

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "platform/services/Device.h"
#include "shell/util/CommonUtil.h"

namespace InternalFuncMgr {

void AndroidJoinQQGroup(const std::string& key) {
    if (!key.empty()) Device::Current().JoinChatGroup(key);
}

bool SearchAppExistenceByPackageName(const PushUrlSetting& urlSetting) {
    // Only links whose gotoFunc is 1 reach the device; others count as not installed.
    return CommonUtil::ToInt32(urlSetting.gotoFunc) == 1 &&
           Device::Current().IsPackageInstalled(urlSetting.packageName);
}

void IosGotoAppStore(const std::string& url) {
    if (url.empty()) Log::Error("url为空！");
}

}  // namespace InternalFuncMgr
