/*
 * Pictures of tutorial steps, and of the side menu with the windows reached from it. The first
 * step is played through by taps, as a new player meets it; later ones are reopened on roles that
 * start further along, by resetting the step's status in the role record and starting the guide
 * again. Between roles the game is saved and left for the title.
 */
#include "flow/menus/Menumanerge.h"
#include "flow/menus/NetMessage.h"
#include "flow/menus/Ui.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/tutorial/NewGuideCanvas.h"
#include "flow/tutorial/NewGuideManager.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "writing/drafting/TheCreating.h"
#include "writing/sites/BookNet.h"
#include "writing/strategy/CCC.h"

namespace {

// Opens one step again on a role that has finished the tutorial, and waits for its tip.
void ShowStep(NewGuideIdType id) {
    auto& progress = *RoleDataModel::Instance().GetRoleInfo().mutable_newguidedata();
    for (int i = 0; i < progress.idlist_size(); ++i) {
        // The two lists run in parallel: entry i of one is the status of the id at i in the other.
        // With ids 3, 5, 8 and a wanted 5, only the status at index 1 is set. An id that is not
        // listed changes nothing.
        if (progress.idlist(i) == static_cast<int>(id)) progress.set_accomplishstatus(i, 1);
    }
    NewGuideManager::Instance().Init();
    Player::WaitUntil(
        [] {
            const NewGuideCanvas* overlay = NewGuideManager::Instance().newGuideCanvas.Get();
            // The overlay may not exist yet, so the pointer is tested before its text is asked
            // for.
            return overlay && !overlay->TipText().empty();
        },
        "the tutorial's tip");
    Player::Wait(0.9F);
}

// Leaves the role, so that the next starts on an empty scene.
void LeaveForTheTitle() {
    ArchiveMgr::S->QuitAndSave();
    Player::Wait(0.1F);
}

}  // namespace

GALLERY_PAGE(tutorial) {
    Setups::StartRole({.skipTutorial = false});
    Setups::DismissNotices();
    // Until waits for a piece of the tutorial's own wording, so each tap comes when its step is on
    // the screen. A change to those tips has to be followed here.
    Player::Until("开一本新书");
    Player::Wait(0.7F);
    Gallery::Shot("create");
    Player::Tap("btn_createNew");
    Setups::DismissNotices();
    Player::Until("先挑一个类型");
    Player::Tap("type0/img");
    Player::Until("再配一个题材");
    Player::Wait(0.7F);
    Gallery::Shot("theme");
    Player::Tap("theme0/img");
    Player::Until("选好了就开始创作");
    Player::Tap("btn_create");
    Setups::DismissNotices();
    Player::Until("想不出书名");
    Player::Wait(0.7F);
    Gallery::Shot("name");

    LeaveForTheTitle();
    // Each role starts in a slot of its own, so the save made on leaving one is not overwritten by
    // the next.
    Setups::StartRole({.gender = 1, .slot = 1});
    Setups::StartDraft();
    Setups::DismissNotices();
    ShowStep(NewGuideIdType::DaGao);
    Gallery::Shot("draft");
    NewGuideManager::Instance().Init();
    // Setting the count to the full drafting time brings the draft to its end without waiting for
    // it.
    TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
    BookNet::S->Creat();
    Setups::DismissNotices();
    ShowStep(NewGuideIdType::UploadBookNet);
    Gallery::Shot("sites");

    LeaveForTheTitle();
    Setups::StartRole({.slot = 2});
    Setups::StartSerial();
    Node::Instantiate(CCC::kTemplate, Scene::Find("Event2"));
    ShowStep(NewGuideIdType::ChooseStrategy);
    Gallery::Shot("strategy");
}

GALLERY_PAGE(side_menu) {
    Setups::StartRole();
    Menumanerge::S->OpenMenu();
    Player::Wait(1);
    Gallery::Shot("menu");
    Player::Tap("NetInfo");
    Player::Wait(0.5F);
    Gallery::Shot("sites");
    for (int i = 0; i < 7; ++i) NetMessage::S->Next();
    // The seven calls above run with no frame between them; one step then brings the screen up to
    // date for the picture.
    Player::Step();
    Gallery::Shot("last_site");

    Player::Tap("Netlist(Clone)/btn_emptyClose");
    Menumanerge::S->OpenMenu();
    const Node bar = Node::Instantiate(Ui::kTemplate, Scene::Find("Canvas/Panel"));
    bar.SetWorldPosition({0, 160});
    // Tapped through the bar's own node, so that a button of the same name elsewhere cannot be hit
    // instead.
    Player::Tap(bar.Require("TwoTimes"));
    Player::Wait(1);
    Gallery::Shot("old_speed_bar");
}
