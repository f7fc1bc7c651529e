#include "flow/clock/Main.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

// The writer's profile on its wealth tab, from the main screen.
void OpenWealthTab() {
    Player::Tap("btn_openWikiPanel");
    Player::Wait(0.5F);
    Player::Tap("btn_rankTab");
}

void WriteAndFinish(const Setups::BookOptions& book, int chapters, int contract, int shelf) {
    TheUpdateingBookItem& serial = Setups::StartSerial(book);
    serial.Sign1 = contract;
    serial.Sign2 = shelf;
    Setups::WriteChapters(chapters);
    // The card adds up the book's income while time flows.
    Setups::PassHours(1);
    Setups::FinishBook();
}

}  // namespace

GALLERY_PAGE(wealth_ranking) {
    Setups::StartRole({.money = 150'000'000, .name = "今天也不想更新"});
    Setups::DismissNotices();
    OpenWealthTab();
    Gallery::Shot("tab");
    Player::Tap("btn_roleMessage");
    Player::Wait(0.5F);
    Gallery::Shot("rich");
    Player::Tap("RoleMessage(Clone)/trans_content/btn_close");

    Main::SetMoney(50);
    Player::Tap("btn_roleMessage");
    Player::Wait(0.5F);
    Gallery::Shot("poor");
}

GALLERY_PAGE(book_ranking) {
    Setups::StartRole();
    Setups::DismissNotices();
    OpenWealthTab();
    Player::Tap("btn_bookRank");
    Player::Wait(0.5F);
    Gallery::Shot("list");
}

GALLERY_PAGE(finished_books) {
    // A signed book on the paid shelf, a short first try, and one signed for its fee alone.
    WriteAndFinish({.name = "雾港旧事"}, 60, SignStage::kSigned, SignStage::kSigned);
    WriteAndFinish({.type = 2, .theme = 10002, .name = "第一次写小说"}, 3, SignStage::kNone, SignStage::kNone);
    WriteAndFinish({.type = 1, .theme = 10003, .name = "长夜行舟"}, 24, SignStage::kSigned, SignStage::kNone);
    Setups::DismissNotices();

    Player::Tap("btn_openWikiPanel");
    Player::Wait(0.5F);
    Gallery::Shot("profile");
    Player::Tap("btn_finishedBooks");
    Player::Wait(0.5F);
    Gallery::Shot("newest");
    Player::Tap("btn_next");
    Gallery::Shot("first");
    Player::Tap("btn_last");
    Player::Tap("btn_last");
    Gallery::Shot("middle");
}
