/*
 * Turns a pack's entry string into cells, tracks which one is chosen and grants it on
 * confirmation. Cells report clicks through an event rather than a direct call, and
 * OnSingleClicked moves the mark from the old choice to the new one. Confirm then reads the chosen
 * cell's public fields, grants the item, shows it and closes the panel.
 */
#include "rewards/knapsack/PackSelfChoosePanel.h"

#include "rewards/items/ItemManager.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(PackSelfChoosePanel);

void PackSelfChoosePanel::Init(const std::string& entries, const std::string& description) {
    itemsInfo = entries;
    packContentDes = description;
}

void PackSelfChoosePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    CreateCells();
    EventCenter::AddListener<EventDef::PackSelfChoosePanel_OnChoose>(
        WhileOpen(), [this](PackSelfChooseSingleView* cell) { OnSingleClicked(cell); });
    txt_des.Set(packContentDes);
    AddBtnListener(btn_confirm, [this] { Confirm(); });
}

void PackSelfChoosePanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_grid_singles);
    // Drops the closed cell, so that a reopened panel starts without a choice.
    curChosenSingle = nullptr;
}

void PackSelfChoosePanel::CreateCells() {
    // For example, "12:3:1|15:1:0" makes two cells: three of item 12 for the account and one of
    // item 15 for the role.
    for (const std::string& entry : Utf8::Split(itemsInfo, "|")) {
        std::vector<std::string> parts = Utf8::Split(entry, ":");
        // Pads a short entry with empty strings, so "12:3" still has a third part to read, and
        // drops parts beyond the third.
        parts.resize(3);
        PanelMgr::Instance().OpenSingle<PackSelfChooseSingleView>(trans_grid_singles, CommonUtil::ToInt32(parts[0]),
                                                                  CommonUtil::ToUInt64(parts[1]),
                                                                  CommonUtil::ToBool(parts[2]));
    }
}

void PackSelfChoosePanel::OnSingleClicked(PackSelfChooseSingleView* cell) {
    // Unmarking comes first, so clicking the chosen cell again leaves it marked.
    if (curChosenSingle) curChosenSingle->OnChosenOrNot(false);
    curChosenSingle = cell;
    cell->OnChosenOrNot(true);
}

void PackSelfChoosePanel::Confirm() {
    if (!curChosenSingle) {
        PanelMgr::Instance().OpenFloatWindow("请选择一个奖励！");
        return;
    }
    const bool isPublic = curChosenSingle->isPublic;
    const AwardData award(AwardType::Item, curChosenSingle->itemId, curChosenSingle->num, isPublic);
    // This call grants the item; the dialog after it is only told what was given.
    ItemManager::Instance().GetItem(award.awardId, award.awardCount, isPublic);
    PanelMgr::Instance().OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, std::vector{award});
    Close();
}
