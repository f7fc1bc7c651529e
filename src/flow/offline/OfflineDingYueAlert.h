#pragma once

#include <cstdint>

#include "engine/Engine.h"

// The bubble over the bookcase that shows what was earned while the player was away. It comes from the temporary pool
// of its name, and at most one exists.
class OfflineDingYueAlert : public Component {
public:
    static constexpr const char* templatePath = "Main/OfflineDingYueAlert";

    // Places the bubble and shows the amount, or returns it to its pool while there is nothing to earn from.
    void Init();

    void Awake() override;
    void Update() override;

private:
    void StandOverBookcase();
    void OnTap();
    void OnTryConnectNet();
    // The amounts are estimates from the device's clock; a claim is paid by the server's.
    void RefreshOfflineEarnMoneyShow();
    void RefreshOfflineEarnLightShow();
    void ShowAmount(std::int64_t amount);

    Text txt_earnVal = Bind("txt_earnVal");
    Node bookcase;
    bool initOk = false;  // It shows an amount, rather than asking for the network.
    float timer = 0;
    std::int64_t curEarnValue = 0;
};
