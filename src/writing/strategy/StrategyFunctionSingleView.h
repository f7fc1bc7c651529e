#pragma once

#include "shell/panels/SingleViewBase.h"

struct StrategyFunctionSetting;

// An effect on offer in the strategy window.
class StrategyFunctionSingleView : public SingleViewBase {
public:
    void Init(const StrategyFunctionSetting& function) { functionSetting = &function; }
    void OnOpenIng() override;

    // The chosen row is the one with the confirm button.
    void OnChoose(bool chosen);
    // Chosen together with the others, with nothing left to confirm.
    void ShowTaken();

    const StrategyFunctionSetting* functionSetting = nullptr;

private:
    Button btn_choosed = Bind("btn_choosed");
    Button btn_confirm = Bind("btn_confirm");
    Image img_condition = Bind("img_condition");
    Text tmp_functionName = Bind("tmp_functionName");
    Text txt_des = Bind("txt_des");
};
