#pragma once

#include "engine/Engine.h"

// A whack-a-mole prototype: every second a wave of moles rises from the empty holes, and each tap scores.
class BiteMouse : public Component {
public:
    void Update() override;

private:
    void CreateAMouse();
    void ShowAnim(Button mole);
    void OnHit(Node mole);

    Text txt_score = Bind("txt_score");
    std::vector<Node> mousePlaceList = Bind("holes").Children();
    int score = 0;
    float timer = 0;
};
