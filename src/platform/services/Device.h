#pragma once

#include <string>

// What the game asks of a phone. This class is the desktop's form of it, which mostly just logs; a port overrides it.
class Device {
public:
    static Device& Current();
    // Puts another device in force for as long as the caller keeps it alive; null brings back the desktop.
    static void Use(Device* device);

    virtual ~Device() = default;

    virtual bool IsOnline();
    virtual void KeepScreenOn();
    // The desktop opens the group's link from the settings, if there is one.
    virtual void JoinChatGroup(const std::string& key);
    virtual bool IsPackageInstalled(const std::string& packageName);
    virtual void InstallPackage(const std::string& file);
    // Those that the video provider needs.
    virtual void RequestAdPermissions();
};
