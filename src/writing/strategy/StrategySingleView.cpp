/*
 * Shows an effect in force with its remaining chapters, and explains it on request.
 */
#include "writing/strategy/StrategySingleView.h"

#include "config/DataTable.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(StrategySingleView);

void StrategySingleView::Init(const StrategyFunctionSetting& function, int chaptersLeft) {
    curStrategyFuncSetting = &function;
    txt_strategyName.Set(function.chineseName);
    RefreshChapterNum(chaptersLeft);
    AddBtnListener(btn_checkMore, [this] { Explain(); });
}

// The number is kept as well as shown, because Explain quotes it later.
void StrategySingleView::RefreshChapterNum(int numLeft) {
    chapterLeft = numLeft;
    tmp_chapterNumLeft.Set(std::to_string(numLeft));
}

void StrategySingleView::Explain() {
    std::string text = curStrategyFuncSetting->des;
    // Looked up at each press, so the text follows the strategy current at that moment. Without a
    // strategy or a passive row, the effect's own description and the remaining chapters still
    // appear.
    if (const StrategySetting* strategy = RoleManager::Instance().CurStrategySetting()) {
        const auto* passive = DataTable::FindStrategyFunctionSetting(CommonUtil::ToInt32(strategy->passiveFunction));
        if (passive) text += "\n" + passive->des;
    }
    text += fmt::format("\n该策略的持续时间还剩{}章", chapterLeft);
    PanelMgr::Instance().OpenTips({.tipsType = TipsType::Customize, .customizeContent = text}, node.WorldPosition());
}
