#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"

// The store's login and anti-addiction service. This is the local profile: it asks for no personal data and passes
// every check, unless the settings say otherwise. Answers come on the next frame.
class StoreAccount {
public:
    // Login codes.
    static constexpr int success = 0;
    static constexpr int cancelled = 80002;
    // The anti-addiction code of a player who may play.
    static constexpr int mayPlay = 500;

    void Login(std::function<void(int code)> onResult);
    void Logout() { loggedIn = false; }
    void QueryLogin(std::function<void(bool loggedIn)> onResult);
    // None when the profile cannot be fetched.
    void FetchOpenId(std::function<void(const std::optional<std::string>&)> onResult);
    void CheckAntiAddiction(const std::string& openId, std::function<void(int code)> onResult);

private:
    engine::Owner answers;
    bool loggedIn = false;
    std::size_t checksMade = 0;
};
