#pragma once

#include "shell/dialogs/DialogRequests.h"
#include "shell/panels/PanelBase.h"

// A speech bubble that points at a control. It fades after five seconds of flowing game time, when the control is
// clicked, or on EventDef::CloseOtherPushTips.
class PushTipPanel : public PanelBase {
public:
    void Init(const std::string& content, PushTipDirection dir, Node target);
    void OnOpenIng() override;
    void Update() override;

    // Starts the fade at whose end it closes.
    void FadeOut();

    // The side of its control that the bubble was asked to stand on.
    PushTipDirection Direction() const { return direction; }

private:
    void FitText();
    PushTipDirection SideWithRoom() const;
    void PointAtTarget();

    Text txt_des = Bind("txt_des");
    Node img_from = Bind("img_from");
    std::string contentDes;
    PushTipDirection direction = PushTipDirection::None;
    Rect targetRect;
    float countDown = 0;
    bool isClosing = false;
};
