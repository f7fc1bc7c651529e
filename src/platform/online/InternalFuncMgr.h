#pragma once

#include <string>

struct PushUrlSetting;

// The game's calls into a phone's native layer; see Device.
namespace InternalFuncMgr {

// Does nothing without a key.
void AndroidJoinQQGroup(const std::string& key);
// Whether the game that a promotion link names is installed.
bool SearchAppExistenceByPackageName(const PushUrlSetting& urlSetting);

// Hooks for a port, which have no effect here.
inline void AskForPermissonAndAntiAddiction(const std::string& /*gamekey*/, const std::string& /*gamechannel*/) {}
inline void IOS_GetOSVersion(const std::string& /*gameInfo*/) {}
inline void IOS_RequireIDFA() {}
inline void IOS_CheckAndSaveIDFA() {}
inline void IosJoinQQGroup(const std::string& /*groupUin*/, const std::string& /*key*/) {}
void IosGotoAppStore(const std::string& url);

}  // namespace InternalFuncMgr
