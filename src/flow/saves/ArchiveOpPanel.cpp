/*
 * Shows one save's role name and time, then hands the slot's index to a delete question or to
 * StartNew. OnOpenIng builds its texts from what Init stored, so Init has to come first.
 */
#include "flow/saves/ArchiveOpPanel.h"

#include "flow/loading/StartNew.h"
#include "flow/saves/ArchiveMgr.h"
#include "shell/dialogs/OpNoticePanel.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(ArchiveOpPanel);

void ArchiveOpPanel::Init(const ArchiveMsg& summary, int index) {
    archiveMsg = summary;
    archiveNum = index;
}

void ArchiveOpPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    Instance = this;
    // Slots count from 0 in the code and from 1 on screen: index 0 is titled 1号存档.
    txt_title.Set(fmt::format("{}号存档", archiveNum + 1));
    RoleName.Set("角色名:" + archiveMsg.roleName);
    SaveTime.Set("存档时间:" + archiveMsg.SaveTimeText());
    for (const Button button : closeButtons) AddBtnListener(button, [this] { Close(); });
    AddBtnListener(DelBtn, [this] { AskToDelete(); });
    AddBtnListener(LoadBtn, [this] { Enter(); });
}

void ArchiveOpPanel::AskToDelete() const {
    PanelMgr::Instance().OpenPanel<OpNoticePanel>(PanelParentType::None, "是否删除存档:" + archiveMsg.roleName + "?",
                                                  ArchiveMgr::deleteEvent, archiveNum);
}

void ArchiveOpPanel::Enter() {
    Closed();
    StartNew::S->EnterArchive(archiveNum);
}
