#pragma once

#include <string>

struct PushUrlSetting;

// What only a phone can do. On the desktop it is logged.
namespace InternalFuncMgr {

void AndroidJoinQQGroup(const std::string& key);
// Whether the game that a promotion link names is installed.
bool SearchAppExistenceByPackageName(const PushUrlSetting& urlSetting);
void AskForPermissonAndAntiAddiction(const std::string& gamekey, const std::string& gamechannel);

}  // namespace InternalFuncMgr
