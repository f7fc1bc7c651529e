/*
 * Pictures of the role screens, made by driving the game through taps and direct calls and taking
 * a named shot at each stop. Character creation is put on the canvas from its template without
 * starting a role. The other page starts a role with set values, waits for notices to clear, then
 * opens the title, rename and profile windows one after another, closing the first two before the
 * next opens.
 */
#include "engine/Engine.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "rules/creation/RoleCreat.h"
#include "rules/manager/RoleManager.h"
#include "rules/profile/RoleMessage.h"
#include "rules/rename/RenamePanel.h"
#include "rules/titles/TitlePanel.h"
#include "shell/panels/PanelMgr.h"

GALLERY_PAGE(creation) {
    Setups::Launch();
    Node::Instantiate(RoleCreat::templatePath, Scene::Find("Canvas"));
    Player::Wait(2);
    Gallery::Shot("man");

    Player::Tap("btn_female");
    Player::Tap("btn_nextCareer");
    Player::Tap("btn_randomName");
    Player::Wait(2);
    Gallery::Shot("woman");
}

GALLERY_PAGE(writer) {
    Setups::StartRole({.gender = RoleCreat::female, .money = 52'000'000, .name = "今天也不想更新"});
    RoleManager::Instance().AddFans(12'345);
    Player::Wait(10);  // For the tips about newly opened activities to go.
    Setups::DismissNotices();

    PanelMgr::Instance().OpenPanel<TitlePanel>(PanelParentType::None);
    Player::Wait(1);
    Gallery::Shot("title");
    while (Player::CanTap("btn_right")) Player::Tap("btn_right");
    // The loop above ends when btn_right takes no more taps, so the page holds for any number of
    // titles.
    Gallery::Shot("title-highest");
    while (Player::CanTap("btn_left")) Player::Tap("btn_left");
    Gallery::Shot("title-first");
    Player::Tap("btn_close");

    PanelMgr::Instance().OpenPanel<RenamePanel>(PanelParentType::None);
    Player::Wait(1);
    Player::Tap("btn_rdmName");
    Gallery::Shot("rename");
    Player::Tap("btn_close");

    Scene::Find("RoleMessage").Get<RoleMessage>()->CreatWin();
    Player::Wait(1);
    Gallery::Shot("profile");
}
