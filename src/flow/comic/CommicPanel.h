#pragma once

#include <vector>

#include "engine/device/Sound.h"
#include "shell/panels/PanelBase.h"

// The opening comic, which leads on to character creation. Each page is a figure whose clips "1", "2"... bring in its
// pictures one after another.
class CommicPanel : public PanelBase {
public:
    // The save slot of the new game.
    void Init(int slot);
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Update() override;

private:
    enum class CommicState { Playing, Awaiting, Closing };
    struct CommicSound {
        const char* clip;
        float playTime;
    };
    // For each page, the sounds of each of its pictures.
    static const std::vector<std::vector<std::vector<CommicSound>>> pages;

    void ShowPage(std::size_t index);
    void ReloadAnimation(std::size_t index);
    void FastForward();
    void Mute(bool mute);
    // Ends the comic, whether it was read or skipped.
    void Finish();

    Figure skele_main = Bind("skele_main");
    Node img_mute = Bind("img_mute");
    engine::SoundSource commicAudioSource{node};

    int archiveNum = 0;
    CommicState commicState = CommicState::Closing;
    std::size_t currentAssetDataIndex = 0;
    std::size_t currentAnimationIndex = 0;
    float timer = 0;
    float duration = 0;
    std::vector<CommicSound> pendingSounds;
};
