#pragma once

#include "engine/Engine.h"

// Tries out the bounce of a button and the pop of a dialog, with the values of its template.
class TweenTestPanel : public Component {
public:
    void Start() override;

private:
    void Bounce(Node target, float backTime) const;

    Button btn_play = Bind("btn_play");
    Button btn_openTips = Bind("btn_openTips");
    Node trans_target = Bind("trans_target");
    Node trans_panelWindow = Bind("trans_panelWindow");
    float peakScale = node.Number("peakScale");
    float time = node.Number("time");
    float windowbackTime = node.Number("windowbackTime");
};
