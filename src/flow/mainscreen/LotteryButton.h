#pragma once

#include <optional>

#include "engine/Engine.h"

// The labels of the gold-finger button: the lottery draws left today, and the wait for the next, in real time.
class LotteryButton : public Component {
public:
    // Shows the button once the gold finger is unlocked, with an estimate from the device's clock.
    void Init();
    // Takes the wait that the lottery found from the server's time; none when no server answered.
    void Refresh(std::optional<float> seconds);

    void Update() override;

private:
    void ShowLabels();

    Text txt_gflRemainTimes = Bind("txt_gflRemainTimes");
    Text tmp_gflColdDown = Bind("tmp_gflColdDown");
    float gflTimer = 0;
    bool gflTimeNotFound = false;
    bool newDay = false;  // The draws are due to be refilled, which happens when the lottery is next opened.
};
