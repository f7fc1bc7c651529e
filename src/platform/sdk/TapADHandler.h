#pragma once

#include "engine/Engine.h"

// Keeps one rewarded video loaded and shows it. The provider is the local one: its video is the VideoCard, and it
// fails only where the settings say so.
class TapADHandler : public Component {
public:
    // Success raises EventDef::OnEnterGame and loads the first video.
    void InitAD();
    void LoadRewardAd();
    // Without a loaded video: a toast, the request cooldown and a new load.
    void ShowRewardAd();
    void RequestPermissionsIfNeeded();

private:
    void onRewardVerified(bool verified);
    void onRewardedVideoAdLoadFail(int code, const std::string& message);
    void onRewardedVideoAdClosed();

    bool videoIsLoaded = false;
    Node playing;
};
