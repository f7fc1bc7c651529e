/*
 * Turns button presses in template-made windows into calls on the singletons that do the work. A
 * typical handler plays the click, then forwards to an `S` instance or destroys its window by
 * name. The class keeps no state of its own, but some handlers also put shared state right, such
 * as letting Main::TimeFlow run again. The singletons a handler uses must exist by the time its
 * button can be pressed.
 */
#include "writing/hub/CloseCreat.h"

#include "career/finished/FinshBook.h"
#include "career/finished/ScoreList.h"
#include "career/letters/Hetong.h"
#include "career/letters/LetterManerge.h"
#include "career/rankings/BookRank.h"
#include "devtools/ThanksPanel.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "flow/comic/CommicPanel.h"
#include "flow/loading/StartNew.h"
#include "flow/menus/Menumanerge.h"
#include "flow/menus/NetMessage.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/settings/ShowSetttingPanel.h"
#include "home/activities/LightandStudy.h"
#include "home/shop/BuyWinOpen.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "platform/sdk/SDKManager.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/effects/Move.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "writing/card/UploadingShow.h"
#include "writing/chooser/Bookmanerge.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CreatBook.h"
#include "writing/hub/Setting.h"
#include "writing/inspiration/LightSlider.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/sites/BookNet.h"

namespace {

constexpr int kLastActivityTab = -1;

// The money is passed back through its own setter, so the amount stays the same. Skills are then
// updated before either caller closes its window.
void RefreshAfterPastime() {
    Main::SetMoney(Main::Money());
    Role::S->UpdateSkill();
}

}  // namespace

void CloseCreat::Click() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
}

// The argument may be a bare window name or a path such as "Canvas/MainMenu". It has to match the
// scene object exactly, including odd spellings and the "(Clone)" ending.
void CloseCreat::Close(std::string_view name) {
    Scene::Find(name).Destroy();
}

void CloseCreat::ChangeBookType() {
    Click();
    Bookmanerge::S->ChangeBookType(0);
}

void CloseCreat::CloseCreatBook() {
    Click();
    // The chooser is cleared while its window still exists.
    Bookmanerge::S->Clear();
    Close("CreatNew(Clone)");
}

void CloseCreat::Creatinfo() {
    Click();
    TheCreating::S->CreatingInfo();
}

void CloseCreat::Drafting() {
    Click();
    TheCreating::S->Draft();
}

void CloseCreat::NextBookNet() {
    Click();
    BookNet::S->ChangeNet(true);
}

void CloseCreat::LastBookNet() {
    Click();
    BookNet::S->ChangeNet(false);
}

void CloseCreat::CloseNet() {
    Click();
    // The next preparation is judged by the level shown, which must not stay on a locked one.
    BookNet::S->Num = BookNet::S->maxNetIndex;
    Close("UploadEvent(Clone)");
}

void CloseCreat::updateclick() {
    Click();
    UpdateNew();
}

// This is the same action as updateclick without the click sound.
void CloseCreat::UpdateNew() {
    TheUpdatingBook::S->Button_UpDate();
}

void CloseCreat::Light_Cancel() {
    Click();
    LightSlider::S->Close();
    // Cancelling also marks the running serial as having no chapter in progress. Running() gives
    // null when there is no serial, and then closing the slider is enough.
    if (TheUpdateingBookItem* book = TheUpdatingBook::Running())
        book->NowZiShu = TheUpdateingBookItem::kNoChapterInProgress;
}

void CloseCreat::CloseCelue() {
    Click();
    Close("Celue(Clone)");
}

void CloseCreat::Comment() {
    Click();
    UploadingShow::S->CheckConments();
}

void CloseCreat::CloseCom() {
    Click();
    Close("UploadingInfoShow(Clone)");
    // Game time runs again once the comments are closed. The texts gathered in UploadingShow are
    // emptied too, so they do not carry over to the next opening.
    Main::TimeFlow = true;
    UploadingShow::S->ComText.clear();
    UploadingShow::S->CommentsList.clear();
}

void CloseCreat::CloseShouru() {
    Click();
    Close("ShouruTJ(Clone)");
    Main::TimeFlow = true;
}

void CloseCreat::FinshUpdating() {
    Click();
    Old::Event::S->FinshBook();
}

void CloseCreat::OpenLetterList(Node parent) {
    Click();
    // An open menu blocks the mailbox, though the click is still heard.
    if (!Menumanerge::Open_Menu) LetterManerge::S->OpenLetterList(parent);
}

void CloseCreat::CloseHetong() {
    Click();
    Hetong::S->hk.Destroy();
    LetterManerge::S->UpdateLetter();
}

// The letter and its signing flag are dropped first because CloseHetong goes on to update the
// letters. CloseHetong also plays the click, so none is played here.
void CloseCreat::ColseEmail() {
    Hetong::S->Letter.reset();
    Hetong::S->Sign = false;
    CloseHetong();
}

void CloseCreat::CloseEmailPanel() {
    Close("Letteropen(Clone)");
}

void CloseCreat::CreatFinshedBook() {
    Click();
    FinshBook::S->Creat();
}

void CloseCreat::CloseFinshedBook() {
    Click();
    Close("FinishBook(Clone)");
}

void CloseCreat::NextShow() {
    FinshBook::S->NextShow();
}

void CloseCreat::LastShow() {
    FinshBook::S->LastShow();
}

void CloseCreat::CloseScoer() {
    Click();
    Close("ScoerList(Clone)");
}

void CloseCreat::AddHighScore() {
    // Entries have the form name!score@, and this replaces the whole stored string instead of
    // adding to it.
    Prefs::SetString(ScoreList::kPreference, kSampleHighScores);
}

void CloseCreat::CreatBookrank() {
    Click();
    BookRank::S->Creat();
}

void CloseCreat::CloseBookrank() {
    Click();
    BookRank::S->Close();
}

void CloseCreat::CreatNetList() {
    Click();
    NetMessage::S->Creat();
}

void CloseCreat::CloseNetList() {
    Click();
    Close("Netlist(Clone)");
}

void CloseCreat::Next() {
    Click();
    NetMessage::S->Next();
}

void CloseCreat::Last() {
    Click();
    NetMessage::S->Last();
}

void CloseCreat::HouseLevelUP() {
    HouseManage::S->Shengji();
}

void CloseCreat::Jiasu() {
    if (LevelUp::S->HouseLevel) LevelUp::S->Fh();
}

void CloseCreat::CreatBuyWin() {
    Click();
    BuyWinOpen::S->CreatBuyWin(0);
}

void CloseCreat::CloseBuyWin() {
    Click();
    BuyWinOpen::S->CloseBuyWin();
}

void CloseCreat::BuyHouse() {
    Click();
}

void CloseCreat::CreatJAS() {
    Click();
    LightandStudy::S->CreatLAS(kLastActivityTab);
}

void CloseCreat::CreatWorking() {
    Click();
    LightandStudy::S->CreatWorking();
}

void CloseCreat::ADFinsh() {
    LightandStudy::S->Double();
}

// Money and skills are refreshed before the activity window is closed.
void CloseCreat::UpdateAfterActivityOrStudy() {
    RefreshAfterPastime();
    LightandStudy::S->CloseWorking();
}

void CloseCreat::UpdateAfterPlayGame() {
    RefreshAfterPastime();
    Close("PlayingGame(Clone)");
}

void CloseCreat::Creatmo() {
    Click();
    Move::S->CreatMo();
}

void CloseCreat::CloseMo() {
    Click();
    Move::S->CloseMove();
}

void CloseCreat::CloseRole() {
    Click();
    Close("RoleMessage(Clone)");
}

void CloseCreat::CloseXingxi() {
    Click();
    Close("Messageson(Clone)");
}

void CloseCreat::CloseAsk() {
    Click();
    Close("AskBack(Clone)");
}

void CloseCreat::SettingOpen() {
    Click();
    Setting::S->OpenSetting();
}

// Windows are told apart by name, so any other window passes through here with nothing saved. The
// name must keep its three t's to match.
void CloseCreat::StoreSetting(Node window) {
    if (window.Name() == "Settting(Clone)") ShowSetttingPanel::S->SaveSetting();
}

void CloseCreat::CloseSetting(Node window) {
    Click();
    // Saving comes before Destroy because it still needs the window's name and the settings it was
    // left with.
    StoreSetting(window);
    window.Destroy();
}

void CloseCreat::ShowThanksPanel() {
    PanelMgr::Instance().OpenPanel<ThanksPanel>(PanelParentType::None);
}

void CloseCreat::Change(Node button) {
    // Just the ranking button with this name counts towards the achievement, but the reordering
    // below applies to whichever button is passed.
    if (button.Name() == "btn_roleRange") AchievementManager::Instance().ChangeProcess(TaskType::ClickedWriterRange);
    button.Parent().SetSiblingIndex(0);
}

void CloseCreat::CreatNewRole() {
    Click();
    PanelMgr::Instance().OpenPanel<CommicPanel>(PanelParentType::None, 0);
}

void CloseCreat::Continue() {
    Click();
    // The save is loaded first so that the house and the day that follow are set up from its
    // records.
    StartNew::S->LoadSaves();
    Close("Canvas/MainMenu");
    HouseManage::S->CreatHouse();
    Main::S->UpdateDay();
}

// Listeners hear of the exit before the records are cleared and the scene changes. IsWriting is
// static and would otherwise stay true after the scene is replaced.
void CloseCreat::Back() {
    EventCenter::Call<EventDef::QuitMainPanel>();
    Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop);
    PanelMgr::Instance().ClearAllPanelBlock();
    CreatBook::IsWriting = false;
    RoleDataModel::Clear();
    Scene::Load("Sence_1");
    Main::S->ADOpenVolume();
}

void CloseCreat::CloseGame(Node settingWindow) {
    Click();
    // Nothing is saved or closed until the player confirms. The window is captured by value
    // because the callback runs after this method has returned.
    PanelMgr::Instance().OpenCommonHint("是否退出游戏？", "提示", [settingWindow] {
        StoreSetting(settingWindow);
        // A save that failed is shown to the player, who stays in the game.
        if (RoleDataModel::Instance().InitOk && ArchiveMgr::S && !ArchiveMgr::S->QuitAndSave()) return;
        // This is reached after a successful save, or without one when no records are loaded or
        // there is no ArchiveMgr.
        SDKManager::Instance().OnQuit();
    });
}
