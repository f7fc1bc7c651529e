#pragma once

#include "shell/panels/SingleViewBase.h"

struct StrategyFunctionSetting;

// A strategy effect in force, on the serial card. Chapters are counted as the player sees them.
class StrategySingleView : public SingleViewBase {
public:
    void Init(const StrategyFunctionSetting& function, int chaptersLeft);
    void RefreshChapterNum(int numLeft);

private:
    void Explain();

    Button btn_checkMore = Bind("btn_checkMore");
    Text txt_strategyName = Bind("txt_strategyName");
    Text tmp_chapterNumLeft = Bind("tmp_chapterNumLeft");
    const StrategyFunctionSetting* curStrategyFuncSetting = nullptr;
    int chapterLeft = 0;
};
