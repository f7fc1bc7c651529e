#include "shell/dialogs/GetAwardPanel.h"

REGISTER_COMPONENT(GetAwardPanel);

void GetAwardPanel::Init(AwardType, const std::vector<AwardData>&) {
    engine::NotBuilt();  // AwardData::ShowAwardView
}

void GetAwardPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    AddBtnListener(btn_emptyClose, [this] { Close(); });
}

void GetAwardPanel::Clear() {
    engine::NotBuilt();  // AwardData::ClearAwardView
}
