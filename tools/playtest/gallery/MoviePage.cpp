#include "career/movie/DirectorChoosePanel.h"
#include "flow/clock/Main.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/TheUpdatingBook.h"

GALLERY_PAGE(movie) {
    TheUpdateingBookItem& book = Setups::StartSerial({.type = 7, .siteLevel = 2});
    Setups::WriteChapters(8);
    Setups::DismissNotices();
    Main::SetMoney(2'000'000);
    Player::Wait(6);
    book.Sign5 = SignStage::kSigned;
    PanelMgr::Instance().OpenPanel<DirectorChoosePanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Gallery::Shot("directors");
    Player::Tap("罗星野");
    Player::Wait(0.3F);
    Gallery::Shot("refused");
    Player::Tap("雷大炮");
    Player::Drag("slider_investment", 150, 0);
    Player::Wait(0.5F);
    Gallery::Shot("director");
    Player::Tap("btn_confirm");
    Player::Tap("btn_ok");

    EventMake::S->CreatTongzhi({"《" + book.Name + "》的同名电影已经上映了。\n我们快去看看吧！"}, {},
                               EventIndex::moviePremiere, false, {}, NPCType::bianji);
    Setups::DismissNotices();
    Player::Wait(1.2F);
    Gallery::Shot("premiere");
    Player::Wait(4);
    Gallery::Shot("hall");
    Player::Wait(6);
    Gallery::Shot("takings");
    Player::Tap("散场");
    Player::Wait(2);
    Gallery::Shot("opening_notice");
    Setups::DismissNotices();

    for (int day = 0; day < 11; ++day) TheUpdatingBook::S->DayPlus();
    Setups::DismissNotices();
    Player::Wait(8);
    Gallery::Shot("summary");
}
