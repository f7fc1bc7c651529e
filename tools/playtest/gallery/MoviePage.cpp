/*
 * Follows one film from the choice of a director through the premiere to its summary, then shoots
 * two more summaries with set figures. The first film is played through with taps, notices and
 * passing days. ShootSummary skips all that: it writes the figures into the current book's movie
 * data and opens the panel itself, so it needs the serial that the page started.
 */
#include "career/movie/DirectorChoosePanel.h"
#include "career/movie/MovieSummaryPanel.h"
#include "flow/clock/Main.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

struct Film {
    int director = 0;
    int hearts = 0;
    float share = 0;
    std::int64_t budget = 0;
    std::int64_t income = 0;
};

void ShootSummary(const std::string& name, const Film& film) {
    // The director's record is changed in place and must exist for the given id. The hearts are
    // set before the copy below, so the film's own copy of the director carries them too.
    RoleData::DirectorData& director = *RoleDataModel::Instance().FindDirectorDataById(film.director);
    director.set_friendline(film.hearts);
    RoleData::MovieData& movie = *RoleDataModel::Instance().GetBookData().mutable_moviedata();
    *movie.mutable_curdirectordata() = director;
    movie.set_curmovieshare(film.share);
    movie.set_curmoviebudget(film.budget);
    // The same income goes into the reward and into the panel's own argument, so the two amounts
    // agree.
    const std::vector<AwardData> rewards{
        {AwardType::Item, SettingIdConstant::moneyId, static_cast<std::uint64_t>(film.income)}};
    PanelMgr::Instance().OpenPanel<MovieSummaryPanel>(PanelParentType::None, film.income, rewards);
    Player::Wait(8);
    Gallery::Shot(name);
    Player::Tap("收下分成");
}

}  // namespace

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
    // A single step catches the curtain at its start. The waits after it add up on one running
    // scene, with shots at about 1.2, 5.2 and 11.2 seconds, so changing one wait shifts every
    // later shot of the premiere.
    Player::Step();
    Gallery::Shot("curtain");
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

    // The days are stepped directly, without running the clock through them. The notices they
    // raise are dismissed before the summary is awaited.
    for (int day = 0; day < 11; ++day) TheUpdatingBook::S->DayPlus();
    Setups::DismissNotices();
    Player::Wait(8);
    Gallery::Shot("summary");
    Player::Tap("收下分成");
    Setups::DismissNotices();

    ShootSummary("breakthrough",
                 {.director = 10002, .hearts = 1, .share = 3, .budget = 2'000'000, .income = 1'200'000});
    ShootSummary("flop", {.director = 10007, .hearts = 3, .share = 0, .budget = 14'000'000, .income = 100'000});
}
