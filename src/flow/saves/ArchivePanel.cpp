#include "flow/saves/ArchivePanel.h"

#include "flow/loading/StartNew.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/ArchiveOpPanel.h"
#include "flow/saves/SaveSlotView.h"
#include "shell/dialogs/OpNoticePanel.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(ArchivePanel);

void ArchivePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    Instance = this;
    obj_gameButtons.SetActive(openType == ArichiveOpenType::OnGameSave);
    txt_hint.SetActive(openType == ArichiveOpenType::OnGameStart);
    for (const Button button : closeButtons) AddBtnListener(button, [this] { Close(); });
    AddBtnListener(btn_saveAndQuit, [] { ArchiveMgr::S->QuitAndSave(); });
    UpdateArchive();
}

void ArchivePanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(content);
}

void ArchivePanel::UpdateArchive() {
    Clear();
    for (int i = 0; i < ArchiveMgr::slotCount; ++i) {
        auto* row = PanelMgr::Instance().OpenSingle<SaveSlotView>(ObjectPoolSingle::CloneSaveSingle, content, i,
                                                                  openType == ArichiveOpenType::OnGameSave);
        if (row && openType == ArichiveOpenType::OnGameStart) {
            row->AddBtnListener(
                row->node, [this, i] { OnSlotClick(i); }, false);
        }
    }
}

void ArchivePanel::OnSlotClick(int index) {
    PanelMgr& panels = PanelMgr::Instance();
    if (const std::optional<ArchiveMsg>& summary = ArchiveMgr::S->archiveMsgs.at(index)) {
        panels.OpenPanel<ArchiveOpPanel>(PanelParentType::None, *summary, index);
    } else if (const std::string& why = ArchiveMgr::S->unreadable.at(index); !why.empty()) {
        panels.OpenTipsHint(
            "提示", fmt::format("第{}个存档无法读取，游戏不会改动或占用它。\n{}\n请检查存档文件夹的权限。", index + 1,
                                Text::Escape(why)));
    } else if (ArchiveMgr::S->damaged.at(index)) {
        panels.OpenPanel<OpNoticePanel>(PanelParentType::None, "该存档已损坏，是否删除?", ArchiveMgr::deleteEvent,
                                        index);
    } else {
        panels.OpenCommonHint("确定在该位置开新档进行游戏吗？", "新建存档",
                              WhileOpen().Guard([this, index] { OnChooseArchivePlaceToStart(index); }));
    }
}

void ArchivePanel::OnChooseArchivePlaceToStart(int index) {
    Closed();
    StartNew::S->BeginNewGame(index);
}
