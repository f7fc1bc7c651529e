/*
 * Answers the login, profile and anti-addiction questions from the settings and one login flag.
 * Each answer waits for the next frame on a timer tied to the member owner.
 */
#include "platform/sdk/StoreAccount.h"

#include "engine/Engine.h"
#include "platform/services/Settings.h"

void StoreAccount::Login(std::function<void(int)> onResult) {
    Timer::NextFrame(&answers, [this, onResult = std::move(onResult)] {
        const int code = Settings::Current().fail.loginCode;
        // Set before the callback, so a query made from it sees the new state. A failed login also
        // clears an earlier one.
        loggedIn = code == success;
        onResult(code);
    });
}

void StoreAccount::QueryLogin(std::function<void(bool)> onResult) {
    // The flag is read when the answer is given, so a logout in between counts.
    Timer::NextFrame(&answers, [this, onResult = std::move(onResult)] { onResult(loggedIn); });
}

void StoreAccount::FetchOpenId(std::function<void(const std::optional<std::string>&)> onResult) {
    Timer::NextFrame(&answers, [this, onResult = std::move(onResult)] {
        const bool known = loggedIn && !Settings::Current().fail.profile;
        onResult(known ? std::optional<std::string>("local") : std::nullopt);
    });
}

void StoreAccount::CheckAntiAddiction(const std::string&, std::function<void(int)> onResult) {
    const std::vector<int>& codes = Settings::Current().fail.antiAddictionCodes;
    // With the codes {1001, 500} the first check gives 1001, the second 500, and later ones
    // mayPlay.
    const int code = checksMade < codes.size() ? codes[checksMade] : mayPlay;
    ++checksMade;
    Timer::NextFrame(&answers, [code, onResult = std::move(onResult)] { onResult(code); });
}
