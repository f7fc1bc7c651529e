/*
 * Pictures of a running serial, of a finished book and of the text shown while a chapter is
 * written. Pages that need an advanced serial take it from one helper, which writes chapters, sets
 * fields on the running book and shared record, and then refreshes the card. The finished-book
 * page ends its serial first and shows the record left behind. Most state is set directly, so the
 * order is always data first, then the refresh or the window that shows it.
 */
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "writing/card/UploadingShow.h"
#include "writing/details/BestBookIntroView.h"
#include "writing/details/BookPanel.h"
#include "writing/hub/CloseCreat.h"
#include "writing/income/ShouruList.h"
#include "writing/readers/CurBookContentPanel.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

namespace {

// A serial some way along: signed, on the shelf, in print, with a plot hole and strategies in force.
TheUpdateingBookItem& SeasonedSerial() {
    // A reference to the running book itself, not a copy, so a caller can go on changing it, as
    // livetext does.
    TheUpdateingBookItem& book = Setups::StartSerial({.name = "长夜行舟"});
    Setups::WriteChapters(24);
    book.Sign1 = book.Sign2 = book.Sign3 = SignStage::kSigned;
    book.Keng = 2;
    WritingDesk::Books().set_curtotalpay(12345);
    WritingDesk::Books().set_curmooncard(3210);
    // The figures above went straight into the record, so the card has to be told of them by these
    // calls.
    UploadingShow::S->CreatUpload();
    UploadingShow::S->RefreshPay();
    UploadingShow::S->RefreshMoonCard();
    Player::Wait(1);
    return book;
}

}  // namespace

GALLERY_PAGE(serialcard) {
    Setups::StartSerial({.name = "长夜行舟"});
    Player::Wait(0.5F);
    Gallery::Shot("new");
    TheUpdateingBookItem& book = *TheUpdatingBook::Running();
    Setups::WriteChapters(6);
    TheUpdatingBook::S->TypeList = {StrategyFunctionType::MoYu, StrategyFunctionType::ChaoShuPing};
    WritingDesk::Books().set_remaincelvechapter(4);
    // The call takes no arguments, so the strategies and the chapters left to them must be in
    // shared state before it.
    UploadingShow::S->InitCelveShow();
    book.NowZiShu = 0;
    RoleManager::Instance().SetCurGouSiTime(0);
    TheUpdatingBook::S->CreatConfirm();
    Player::Wait(4);
    Gallery::Shot("writing");
}

GALLERY_PAGE(serialcard_late) {
    SeasonedSerial();
    Gallery::Shot("shelf");
    Player::Tap("btn_topClose");
    Gallery::Shot("text-closed");
    CloseCreat::Comment();
    Player::Wait(0.6F);
    Gallery::Shot("comments");
    Player::Tap("btn_close");
    ShouruList::S->CreatList();
    Player::Wait(0.6F);
    Gallery::Shot("milestones");
}

GALLERY_PAGE(bookpanel) {
    SeasonedSerial();
    Player::Tap("btn_openBookContent");
    Player::Wait(0.6F);
    Gallery::Shot("honours");
    Player::Tap("btn_showNovelContent");
    Gallery::Shot("reader");
    Player::Tap("btn_showNovelOperation");
    Player::Wait(0.5F);
    // Found by node name, so the tap on btn_openBookContent has to come first, and the wait gives
    // the panel time to stand.
    BookPanel& panel = *Scene::Find("BookPanel").Get<BookPanel>();
    panel.PreviousNovelChapter();
    panel.NextNovelPage();
    // A quarter of a second catches the page in mid-turn; the half second after it lets the turn
    // end for the last picture.
    Player::Wait(0.25F);
    Gallery::Shot("turning");
    Player::Wait(0.5F);
    Gallery::Shot("next-page");
}

GALLERY_PAGE(bookpanel_finished) {
    Setups::StartSerial({.name = "雾港来信"});
    Setups::WriteChapters(12);
    TheUpdatingBook::Running()->Sign1 = SignStage::kSigned;
    Setups::FinishBook();
    // Entry 0 exists only once FinishBook has run. Both panels below get the address of this one
    // copy, which stays put even if the list in the record changes.
    const RoleData::FinishBookData record = WritingDesk::Books().finishbookdatalist(0);
    const std::vector<AwardData> rewards{{AwardType::Item, 10001, 8000}, {AwardType::Property, 10007, 60}};
    PanelMgr::Instance().OpenPanel<BookPanel>(PanelParentType::None, false, &record, true, rewards);
    Player::Wait(0.6F);
    Gallery::Shot("reward");
    Player::Tap("btn_closeOnFinishAwardPanel");
    Player::Tap("btn_showNovelContent");
    Gallery::Shot("reader");
    Player::Tap("btn_close");

    BestBookIntroView* card = PanelMgr::Instance().OpenSingle<BestBookIntroView>(
        PanelMgr::Instance().GetPanelParent(PanelParentType::None), false, &record);
    card->node.SetPosition({0, 0});
    Player::Wait(0.3F);
    Gallery::Shot("best-book");
}

GALLERY_PAGE(livetext) {
    TheUpdateingBookItem& book = SeasonedSerial();
    book.Chapter = 23;  // The next chapter has a character's line.
    book.NowZiShu = 0;
    RoleManager::Instance().SetCurGouSiTime(1);
    TheUpdatingBook::S->CreatConfirm();
    Player::Wait(1);
    Player::Tap("btn_showThemeNovelContent");
    Player::Wait(6);
    Gallery::Shot("typing");
    RoleDataModel::Instance().GetPublicData().mutable_publicsetting()->set_novelcontentreadmode(1);
    Player::Tap("btn_modeSwitch");
    Player::Wait(12);
    Gallery::Shot("careful");
    PanelMgr::Instance().OpenPanel<CurBookContentPanel>(PanelParentType::None);
    Player::Wait(0.6F);
    Gallery::Shot("special-book");
}
