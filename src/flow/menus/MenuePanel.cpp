/*
 * Wires the side menu's buttons whenever the panel opens, and slides the menu with one routine for
 * each direction. PlaceMenu keeps menuX, the offset from the open place, in step with the node,
 * and both routines start from it, so a slide can be reversed midway. The full close goes through
 * Menumanerge, which calls MenuOpen and MenuClose in turn.
 */
#include "flow/menus/MenuePanel.h"

#include "career/finished/FinshBook.h"
#include "flow/menus/Menumanerge.h"
#include "flow/menus/NetMessage.h"
#include "flow/saves/ArchivePanel.h"
#include "platform/online/VersionManage.h"
#include "platform/services/Links.h"
#include "rewards/knapsack/KnapsackPanel.h"
#include "rewards/tasks/TaskControlPanel.h"
#include "shell/audio/AuditionManage.h"
#include "shell/panels/PanelMgr.h"

REGISTER_COMPONENT(MenuePanel);

namespace {

void Hit() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
}

// The panel can open more than once, so earlier listeners are dropped first; otherwise one click
// would run its action several times.
void Rebind(Button button, Lifetime owner, Action action) {
    button.RemoveAllListeners();
    button.OnClick(owner, std::move(action));
}

}  // namespace

void MenuePanel::OnOpenIng() {
    SetPanelStyle(PanelStyle::Common);
    PanelBase::OnOpenIng();
    // The open place is read only the first time. Later the menu may stand shifted, and reading it
    // again would add that shift to every position.
    if (!placed) {
        openPlace = Menu.Position();
        placed = true;
    }
    PlaceMenu(startX);

    Rebind(archiveBtn, WhileOpen(), [] {
        Hit();
        PanelMgr::Instance().OpenPanel<ArchivePanel>(PanelParentType::None, ArichiveOpenType::OnGameSave);
    });
    Rebind(gameMsgBtn, WhileOpen(), [] {
        Hit();
        Links::OpenDiscussionBoard();
    });
    Rebind(btn_netInfo, WhileOpen(), [] {
        Hit();
        if (NetMessage::S) NetMessage::S->Creat();
    });
    Rebind(btn_joinQQ, WhileOpen(), [] {
        Hit();
        if (const Node root = Scene::Find("Root")) {
            if (VersionManage* platform = root.Get<VersionManage>()) platform->JionQQ();
        }
    });
    Rebind(btn_emptyClose, WhileOpen(), [] {
        // Asks Menumanerge rather than calling MenuClose, so that Open_Menu and the flow of time
        // change along with the slide.
        if (Menumanerge::S) Menumanerge::S->OpenMenu();
    });
    btn_emptyClose.SetActive(false);
}

void MenuePanel::MenuOpen() {
    btn_emptyClose.SetActive(true);
    // Ends a slide in the other direction, since two running routines would pull menuX both ways.
    StopRoutines();
    StartRoutine(Open());
}

void MenuePanel::MenuClose() {
    btn_emptyClose.SetActive(false);
    StopRoutines();
    StartRoutine(Close());
}

Routine MenuePanel::Open() {
    while (menuX < openX) {
        co_await NextFrame();
        // The frame time is added to the speed, not multiplied by it: at speed 6 and 0.02 s a
        // frame moves 6.02, so -100 to 0 takes 17 frames. The overshoot is corrected after the
        // loop.
        PlaceMenu(menuX + Frame::Delta() + moveSpeed);
    }
    PlaceMenu(openX);
}

Routine MenuePanel::Close() {
    // A menu still at startX, -124, is already past closedX, so the loop is skipped and it is set
    // to -100 directly.
    while (menuX > closedX) {
        co_await NextFrame();
        PlaceMenu(menuX - Frame::Delta() - moveSpeed);
    }
    PlaceMenu(closedX);
}

void MenuePanel::PlaceMenu(float x) {
    menuX = x;
    Menu.SetPosition({openPlace.x + x, openPlace.y});
}

void MenuePanel::OpenTaskPanel() {
    PanelMgr::Instance().OpenPanel<TaskControlPanel>(PanelParentType::None);
}

void MenuePanel::OpenKnapsack() {
    PanelMgr::Instance().OpenPanel<KnapsackPanel>(PanelParentType::None);
}

void MenuePanel::OpenFinishedBooks() {
    Hit();
    if (FinshBook::S) FinshBook::S->Creat();
}
