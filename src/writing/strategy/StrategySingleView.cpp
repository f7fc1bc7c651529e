#include "writing/strategy/StrategySingleView.h"

REGISTER_COMPONENT(StrategySingleView);

void StrategySingleView::Init(const StrategyFunctionSetting&, int) {
    engine::NotBuilt();
}

void StrategySingleView::RefreshChapterNum(int) {
    engine::NotBuilt();
}
