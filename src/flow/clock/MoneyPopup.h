#pragma once

#include <cstdint>

#include "engine/Engine.h"

// The "+123元" that counts up every gain while game time flows. A loss is only heard.
class MoneyPopup {
public:
    void Attach(Node popup);
    // Takes the amount as already shown, and hides.
    void Settle(std::int64_t money);
    void Update(std::int64_t money, bool timeFlows, float deltaTime);

private:
    void PlaySoundOnce();

    Node ShowIncres;
    Text getMoney;
    std::int64_t MoneyIncres = 0;  // The money accounted for.
    float shownSeconds = 0;
    bool soundPlayed = false;
};
