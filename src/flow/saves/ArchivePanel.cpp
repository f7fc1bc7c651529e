/*
 * Lists the save slots and turns a tap on one into opening it, asking about its deletion or
 * beginning a new game. The mode in openType steers the whole panel: ShowButtons picks the buttons
 * by it, and UpdateArchive lets rows take taps on the title alone. AskBeforeClosing can switch a
 * list that is already open to another mode, so whatever depends on the mode must be redone there
 * too.
 */
#include "flow/saves/ArchivePanel.h"

#include "engine/device/Desktop.h"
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
    ShowButtons();
    for (const Button button : closeButtons) AddBtnListener(button, [this] { Close(); });
    AddBtnListener(btn_saveAndQuit, [this] { SaveAndQuit(); });
    AddBtnListener(btn_quitUnsaved, engine::Desktop::Quit);
    UpdateArchive();
}

// Whatever else is on screen, the question stands in front and takes the taps until it is answered.
void ArchivePanel::AskBeforeClosing() {
    const auto type = ArichiveOpenType::OnWindowClose;
    PanelMgr& panels = PanelMgr::Instance();
    ArchivePanel* list = panels.OpenPanel<ArchivePanel>(PanelParentType::None, type);
    if (!list) return;
    // A list that was open already may still be in its former mode, such as OnGameSave, with
    // buttons and rows made for that. One that has the type needs no second build.
    if (list->openType != type) {
        list->openType = type;
        list->ShowButtons();
        list->UpdateArchive();
    }
    panels.AskAboveAll(*list);
}

bool ArchivePanel::IsAskingBeforeClosing() {
    // Nothing here resets Instance when the list closes, so a set Instance alone does not prove
    // that the question is on screen.
    return Instance && Instance->IsOpen() && Instance->openType == ArichiveOpenType::OnWindowClose;
}

void ArchivePanel::ShowButtons() {
    obj_gameButtons.SetActive(openType != ArichiveOpenType::OnGameStart);
    btn_quitUnsaved.SetActive(openType == ArichiveOpenType::OnWindowClose);
    txt_hint.SetActive(openType == ArichiveOpenType::OnGameStart);
}

// Asked by the window's close button, the game ends once it is saved; a save that failed keeps the player in it.
void ArchivePanel::SaveAndQuit() {
    // Read before the save runs, so that the choice to quit does not depend on what QuitAndSave
    // does to this panel.
    const bool leaving = openType == ArichiveOpenType::OnWindowClose;
    if (ArchiveMgr::S->QuitAndSave() && leaving) engine::Desktop::Quit();
}

void ArchivePanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(content);
}

void ArchivePanel::UpdateArchive() {
    // Without this, a second call on an open list would add another slotCount rows to the old
    // ones.
    Clear();
    for (int i = 0; i < ArchiveMgr::slotCount; ++i) {
        auto* row = PanelMgr::Instance().OpenSingle<SaveSlotView>(ObjectPoolSingle::CloneSaveSingle, content, i,
                                                                  openType != ArichiveOpenType::OnGameStart);
        // The row's index is captured by value, since the loop has ended by the time of a tap.
        if (row && openType == ArichiveOpenType::OnGameStart) {
            row->AddBtnListener(
                row->node, [this, i] { OnSlotClick(i); }, false);
        }
    }
}

void ArchivePanel::OnSlotClick(int index) {
    PanelMgr& panels = PanelMgr::Instance();
    // The order of these cases is a rule: a readable summary comes first, then a slot that cannot
    // be read, then a damaged one. Only a slot that is none of these counts as empty and may take
    // a new game, so an unreadable slot is offered neither for deletion nor for a new game.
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
