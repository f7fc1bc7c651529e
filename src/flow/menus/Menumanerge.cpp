/*
 * Keeps the one switch for the side menu. Start waits for the canvas and opens the panel out of
 * view, and from then on OpenMenu flips Open_Menu, slides the panel and stops or resumes game time
 * together.
 */
#include "flow/menus/Menumanerge.h"

#include "flow/menus/MenuePanel.h"
#include "shell/audio/AuditionManage.h"
#include "shell/guides/Guide.h"
#include "shell/panels/PanelMgr.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/startup/GameCtrlManager.h"

REGISTER_COMPONENT(Menumanerge);

void Menumanerge::Awake() {
    S = this;
    Open_Menu = false;
    Speed = node.Number("speed", Speed);
}

void Menumanerge::Start() {
    StartRoutine(OpenPanelWhenPoolsExist());
}

Routine Menumanerge::OpenPanelWhenPoolsExist() {
    while (!Scene::Find("Canvas/UI")) co_await FixedStep();
    // The result is unused; the call is there to have the pool manager in place before the panel
    // opens.
    ObjectPoolManager::Instance();
    menuePanel = PanelMgr::Instance().OpenPanel<MenuePanel>(Scene::Find("Canvas/UI"));
    if (menuePanel) menuePanel->moveSpeed = Speed;
}

// The flag and the time flow change even while the panel does not exist yet; only the slide is
// skipped then.
void Menumanerge::OpenMenu() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    if (Open_Menu) {
        Open_Menu = false;
        if (menuePanel) menuePanel->MenuClose();
        GameCtrlManager::Instance().ControlTimeFlow(GameTimeFlow::Flow);
    } else {
        if (Guide::S) Guide::S->GuideCharge(GuideId::LeftPopUp);
        Open_Menu = true;
        if (menuePanel) menuePanel->MenuOpen();
        GameCtrlManager::Instance().ControlTimeFlow(GameTimeFlow::Stop);
    }
}
