/*
 * Keeps one device in force for the whole game: a desktop that mostly logs, unless Use has put
 * another in its place.
 */
#include "platform/services/Device.h"

#include "engine/Engine.h"
#include "platform/services/Links.h"
#include "platform/services/Settings.h"

namespace {

Device* replacement = nullptr;

}  // namespace

Device& Device::Current() {
    static Device desktop;
    // The desktop is built on the first call and stays until the program ends, so a null
    // replacement has something to fall back on.
    return replacement ? *replacement : desktop;
}

void Device::Use(Device* device) {
    replacement = device;
}

bool Device::IsOnline() {
    return !Settings::Current().fail.network;
}

void Device::KeepScreenOn() {
    Log::Info("设备：保持屏幕常亮");
}

void Device::JoinChatGroup(const std::string&) {
    Log::Info("设备：加入玩家群");
    Links::Open(Settings::Current().chatGroup.link);
}

bool Device::IsPackageInstalled(const std::string& packageName) {
    Log::Info("设备：查找应用{}", packageName);
    return false;
}

void Device::InstallPackage(const std::string& file) {
    Log::Info("设备：安装{}", file);
}

void Device::RequestAdPermissions() {
    Log::Info("设备：申请广告所需的权限");
}
