/*
 * Shows an effect as a row and passes its presses on to the window through CCC::S. A row does not
 * mark itself: the window answers a choice by calling OnChoose on its rows, which leaves one
 * confirm button showing. Init has to set functionSetting before the row opens.
 */
#include "writing/strategy/StrategyFunctionSingleView.h"

#include "config/DataTable.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "shell/events/EventCenter.h"
#include "shell/util/CommonUtil.h"
#include "writing/strategy/CCC.h"

REGISTER_COMPONENT(StrategyFunctionSingleView);

void StrategyFunctionSingleView::OnOpenIng() {
    tmp_functionName.Set(functionSetting->chineseName);
    txt_des.Set(functionSetting->des);
    CCC::ChangeImage(img_condition,
                     static_cast<StrategyCompositeSingle>(CommonUtil::ToInt32(functionSetting->condition)));
    // Rows open unmarked; the window marks its pre-chosen one after all are listed.
    OnChoose(false);

    AddBtnListener(
        btn_choosed,
        [this] {
            EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(NewGuideIdType::ChooseStrategy);
            CCC::S->ChoosedFunction(*functionSetting);
        },
        false);
    AddBtnListener(btn_confirm, [] {
        EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChooseStrategy);
        CCC::S->Confirm();
    });
}

void StrategyFunctionSingleView::OnChoose(bool chosen) {
    btn_choosed.SetSelected(chosen);
    btn_confirm.SetActive(chosen);
}

void StrategyFunctionSingleView::ShowTaken() {
    btn_choosed.SetSelected(true);
    btn_confirm.SetActive(false);
}
