#pragma once

#include <string>

#include "engine/Engine.h"
#include "platform/sdk/StoreAccount.h"

// Leads the player through the store's login and anti-addiction check.
class TapTapSdkHandler : public Component {
public:
    // A success raises EventDef::TapTapLoginPanel_Close; after a failure the panel stays for another try.
    void Login();
    void CheckIfLoginAlready();
    void Logout() { account.Logout(); }

    // Starts the check, whose result or error comes to the two below.
    void StartRealName();
    void AntiAddictionCallBack(int code);
    void AntiAddictionCallMsg(const std::string& msg);

private:
    StoreAccount account;
};
