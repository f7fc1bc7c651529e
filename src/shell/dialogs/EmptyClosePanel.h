#pragma once

#include "shell/panels/PanelBase.h"

// A dialog with no veil behind it, which closes on a tap outside its node `blockParent`. The tap still reaches the
// button it lands on.
class EmptyClosePanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Update() override;

private:
    Node blockParent = Bind("blockParent");
    std::int64_t openingFrame = 0;
    bool pressed = false;
};
