#pragma once

#include <functional>

#include "engine/Engine.h"

// The game's own rewarded video: a card that covers the screen for three seconds while game time stands still.
class VideoCard : public Component {
public:
    using OnClosed = std::function<void(bool watchedToEnd)>;

    static constexpr float seconds = 3;

    // It closes itself at the end, or earlier by its button.
    static Node Show(OnClosed onClosed);

    void Awake() override;
    void Update() override;

private:
    void ShowProgress();
    void Finish(bool watchedToEnd);

    Button btn_skipVideo = Bind("btn_skipVideo");
    Image img_progress = Bind("img_progress");
    Text txt_countdown = Bind("txt_countdown");
    Node trans_spots = Bind("trans_spots");

    OnClosed closed;
    float played = 0;
};
