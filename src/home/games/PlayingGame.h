#pragma once

#include <vector>

#include "engine/Engine.h"
#include "rewards/awards/AwardData.h"

// The overlay of a phone game's play: a bar that fills in 93 frames, then the rewards and the way out. It runs by
// itself, so a play that a video paid for after the phone was closed still finishes.
class PlayingGame : public Component {
public:
    // The rewards already granted, the multiple and the energy of the play, which sets the theme-card chance.
    void Begin(std::vector<AwardData> awards, int beishu, int energyCost);
    void Update() override;

    float JinX = 0;
    bool Bworking = false;

private:
    void Finish();

    std::vector<AwardData> awardGetList;
    int Beishu = 1;
    int strengthConsume = 0;
    Node Jindutiao = Bind("Jindu/jinduTiaoMask");
    Node img_xiaoren = Bind("Jindu/img_xiaoren");
    Node grid_unlock = Bind("grid_unlock");
    Node Bconfirm = Bind("Confirm");
    Node obj_light = Bind("obj_light");
    Node trans_left = Bind("Jindu/trans_left");
    Node trans_right = Bind("Jindu/trans_right");
    float xiaorenStartPositionX = 0;
    float xiaorenEndPositionX = 0;
};
