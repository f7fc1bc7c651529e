#pragma once

#include "shell/panels/SingleViewBase.h"

struct StrategyFunctionSetting;

// A strategy effect in force, on the serial card. Chapters are counted as the player sees them.
class StrategySingleView : public SingleViewBase {
public:
    void Init(const StrategyFunctionSetting& function, int chaptersLeft);
    void RefreshChapterNum(int numLeft);
};
