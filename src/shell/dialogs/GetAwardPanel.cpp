/*
 * Fills a grid with reward cells, holds game time while open, and empties the grid in Clear.
 */
#include "shell/dialogs/GetAwardPanel.h"

#include "rewards/awards/AwardData.h"

REGISTER_COMPONENT(GetAwardPanel);

void GetAwardPanel::Init(AwardType awardType, const std::vector<AwardData>& awardList) {
    // For other award types the grid gets no cells.
    if (awardType == AwardType::Item) AwardData::ShowAwardView(awardList, trs_grid);
}

void GetAwardPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(btn_emptyClose, [this] { Close(); });
}

void GetAwardPanel::Clear() {
    AwardData::ClearAwardView(trs_grid);
}
