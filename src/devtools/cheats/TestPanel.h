#pragma once

#include "shell/panels/PanelBase.h"

// An overlay that lists the last three gains of readers and of fans as they happen.
class TestPanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Clear() override;

private:
    Button btn_close = Bind("btn_close");
    Node grid_testDingYue = Bind("grid_testDingYue");
    Node grid_testFans = Bind("grid_testFans");
};
