/*
 * Takes a book's film from the signed contract through the choice of a director and the premiere
 * to the summary that pays the author, and checks the formulas separately. The helpers follow that
 * order, from SignFilm to SitThroughSummary, and build on the state left by the earlier steps. A
 * running book keeps the film's progress in the serial, a finished one in the shared record that
 * Movie() returns. The premiere is started through EventMake's dates and flags.
 */
#include <gmock/gmock.h>

#include "career/EventScenes.h"
#include "career/movie/DirectorChoosePanel.h"
#include "career/movie/DirectorTerms.h"
#include "career/movie/MovieAccount.h"
#include "career/movie/MovieSummaryPanel.h"
#include "career/movie/PremiereTakings.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

using EventScenes::ExpectTimeFlows;
using EventScenes::SceneIsUp;

using Serial = TheUpdateingBookItem;
using testing::HasSubstr;

RoleData::MovieData& Movie() {
    return *RoleDataModel::Instance().GetBookData().mutable_moviedata();
}

RoleData::DirectorData& Director(int id) {
    return *RoleDataModel::Instance().FindDirectorDataById(id);
}

// Taps the editor's dialog until `done`.
void TapNoticeUntil(const std::function<bool()>& done, const std::string& what) {
    // Asks done before each tap, so the page a caller waits for is still on screen when this
    // returns. After a tap the answer is false, and the next poll looks at what the tap brought.
    Player::WaitUntil(
        [&] {
            if (done()) return true;
            if (EventMake::S->IsOnScreen()) EventMake::S->TongzhiPre->Clseo();
            return false;
        },
        what);
}

// The contract is signed and the director chosen by taps, with the slider at `right` units from its start.
void SignFilm(const std::string& director, float right = 0) {
    TheUpdatingBook::Running()->Sign5 = SignStage::kSigned;
    PanelMgr::Instance().OpenPanel<DirectorChoosePanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Player::Tap(director);
    if (right > 0) Player::Drag("slider_investment", right, 0);
    Player::Tap("btn_confirm");
    Player::Tap("btn_ok");
    ASSERT_FALSE(Player::Sees("就选这位导演"));
}

// Lets hours pass to the next midnight, and makes it the premiere.
void PremiereTonight() {
    while (Main::TimeShow() != 0) Setups::PassHours(1);
    // The date is set after the hours have passed, so that it names the day that has just begun.
    // The flag goes with it, and the step lets the game act on both.
    EventMake::S->Days[EventMake::premiereDate] = Main::Day;
    EventMake::S->Moon[EventMake::premiereDate] = Main::Moon;
    // The film of a finished book also has a date in the movie record, which has to move along.
    if (Movie().isshowing()) {
        Movie().set_showday(Main::Day);
        Movie().set_showmoon(Main::Moon);
    }
    EventMake::S->Bevent[EventIndex::moviePremiere] = true;
    Player::Step();
}

// From the premiere notice through the scene; answers the takings that the closing notice announces.
std::int64_t SitThroughPremiere(const std::string& title) {
    Player::Until("《" + title + "》的同名电影已经上映了");
    TapNoticeUntil(SceneIsUp, "the premiere");
    Player::Expect("首映之夜");
    // Three seconds is past the two after which the hall opens and short of the ten the count
    // takes. The first 散场 therefore skips the count, and only the second closes the scene.
    Player::Wait(3);
    EXPECT_TRUE(Scene::Find("obj_present").IsActive());
    Player::Tap("散场");  // Only ends the count.
    EXPECT_TRUE(SceneIsUp());
    Player::Tap("散场");
    EXPECT_FALSE(SceneIsUp());
    Player::Until("《" + title + "》改编的电影已经上映了！！");
    TapNoticeUntil([] { return Player::Sees("元！"); }, "the opening day's takings");
    // Taken while the page with the sum is still up, because the number is read out of its text.
    // stoll stops at the first character that is not a digit.
    const std::string dump = Player::Dump();
    const auto at = dump.find("首日票房就已经突破了");
    EXPECT_NE(at, std::string::npos);
    TapNoticeUntil([] { return !EventMake::S->IsBusy(); }, "the notice to close");
    return at == std::string::npos ? 0 : std::stoll(dump.substr(at + std::string("首日票房就已经突破了").size()));
}

// What a run pays in all: the first day, then a tenth less of it each day until the factor falls below 0.
std::int64_t WholeRun(std::int64_t firstDay) {
    // Each day is cut to a whole number before it is added, so a first day of 1000 gives 1000 +
    // 900 + 800 and so on down to 100, or 5500. Rounding leaves the tenth factor a hair above 0,
    // where it adds nothing here, and the next one is negative.
    std::int64_t income = firstDay;
    for (double factor = 0.9; factor >= 0; factor -= 0.1) income += static_cast<std::int64_t>(factor * firstDay);
    return income;
}

// Eleven days later the run is over, the editor says so, and the summary pays on its button.
void SitThroughSummary(std::int64_t income) {
    for (int day = 0; day < 11; ++day) TheUpdatingBook::S->DayPlus();
    Player::Until("放映已经结束了！");
    TapNoticeUntil([] { return Player::Sees("收下分成"); }, "the summary");
    // Read with the summary open, so the difference is what the button pays: the whole run,
    // opening day included.
    const std::int64_t before = Main::Money();
    Player::Tap("收下分成");
    EXPECT_EQ(Main::Money(), before + income);
    TapNoticeUntil([] { return !EventMake::S->IsBusy(); }, "the notices to close");
    ExpectTimeFlows();
}

TEST(Premiere, TheOpeningDaysNumbers) {
    struct Case {
        float luck;
        bool speciality;
        std::int64_t takings, income;
    };
    const std::int64_t base = PremiereTakings::BaseValue(50, 200, 10);
    EXPECT_EQ(base, 50000);
    for (const Case c : {Case{1, true, 13636, 2045}, {0.5F, false, 5454, 818}, {1.5F, true, 20454, 3068}}) {
        // The results fit (base + 100000) / 11 × luck, with four fifths of that when speciality is
        // false: 150000 / 11 gives 13636, and half of it times 0.8 gives 5454. With 10 bought, the
        // author gets 15 per cent, 2045 of 13636. Fractions are cut.
        const std::int64_t takings = PremiereTakings::FirstDay(base, 100000, c.luck, c.speciality);
        EXPECT_EQ(takings, c.takings);
        EXPECT_EQ(PremiereTakings::AuthorsFirstDay(10, takings), c.income);
    }
    // Sums past 32 bits keep their size, rounded as single precision holds them.
    const std::int64_t huge = PremiereTakings::FirstDay(base, 110'000'000'000, 1, true);
    EXPECT_GT(huge, 9'000'000'000);
    EXPECT_EQ(PremiereTakings::AsKept(3'000'000'001), 3'000'000'000);
    EXPECT_EQ(PremiereTakings::AsKept(16'777'217), 16'777'216);
}

TEST(Premiere, TheCountRunsTenSecondsAndTheHallOpensAfterTwo) {
    PremiereTakings::Reel reel(1000);
    // The steps add up: 5 seconds is half of the count and shows 500, and 10.5 goes past the end
    // but stays at 1000.
    reel.Step(1.5F);
    EXPECT_FALSE(reel.InHall());
    reel.Step(3.5F);
    EXPECT_TRUE(reel.InHall());
    EXPECT_DOUBLE_EQ(reel.Shown(), 500);
    reel.Step(5.5F);
    EXPECT_FALSE(reel.IsRunning());
    EXPECT_DOUBLE_EQ(reel.Shown(), 1000);

    PremiereTakings::Reel skipped(1000);
    skipped.Skip();
    EXPECT_FALSE(skipped.IsRunning());
    EXPECT_DOUBLE_EQ(skipped.Shown(), 1000);
}

TEST(DirectorChoice, WhoAcceptsAndWhatAShareCosts) {
    struct Case {
        int star, id, friendline;
        bool accepts;
    };
    // With 2 as the first argument, three stars accept and four refuse. Director 10001 accepts
    // with four all the same, and a friendline of 1 wins over 10007.
    for (const Case c : {Case{3, 10005, 0, true}, {4, 10007, 0, false}, {4, 10001, 0, true}, {4, 10007, 1, true}}) {
        EXPECT_EQ(DirectorTerms::Accepts(2, c.star, c.id, c.friendline), c.accepts) << c.star << " " << c.id;
    }
    // The full slider buys the most allowed, here 7, and half of it buys 3.5. The text adds 5 to
    // the bought part, giving 12% and 8.5%, but only the bought part costs money: 7 per cent of
    // 60000 is 4200.
    const float share = DirectorTerms::BoughtShare(100, DirectorTerms::MostShare(2));
    EXPECT_FLOAT_EQ(share, 7);
    EXPECT_EQ(DirectorTerms::ShareText(share), "股份占比：12%");
    EXPECT_EQ(DirectorTerms::ShareText(DirectorTerms::BoughtShare(50, 7)), "股份占比：8.5%");
    EXPECT_EQ(DirectorTerms::Investment(share, 60000), 4200);
    EXPECT_EQ(DirectorTerms::Investment(0, 60000), 0);
}

TEST(MovieSummary, TheAccountAndTheDirectorsRecord) {
    // On paper, 15000 is 15 per cent of 100000. The expected 99999 allows for an inexact division
    // whose fraction is cut, so a total can be one short.
    EXPECT_EQ(MovieAccount::TotalBoxOffice(15000, 10), 99999);
    EXPECT_EQ(MovieAccount::TotalBoxOffice(17000, 12), 100000);
    EXPECT_EQ(MovieAccount::CommentPart(39999), 0);
    EXPECT_EQ(MovieAccount::CommentPart(0), 1);

    struct Stars {
        int star, limit;
        std::int64_t line, takings;
        bool gains;
    };
    for (const Stars c :
         {Stars{3, 6, 100, 101, true}, {3, 6, 100, 100, false}, {7, 7, 100, 101, false}, {5, 5, 100, 101, false}}) {
        EXPECT_EQ(MovieAccount::GainsAStar(c.star, c.limit, c.line, c.takings), c.gains) << c.star << "/" << c.limit;
    }

    using enum MovieAccount::Record;
    struct Hearts {
        std::int64_t takings, profit;
        MovieAccount::Record record;
        int hearts;
    };
    // Takings are judged against 800 and 200. Above the first they win 2 hearts, in between 1, and
    // a loss takes one off in both cases; a profit of 0 is no loss. Below the second a heart is
    // lost even with a profit.
    for (const Hearts c : {Hearts{900, 0, Higher, 2},
                           {900, -1, Higher, 1},
                           {500, 0, Normal, 1},
                           {500, -1, Normal, 0},
                           {100, 5, Lower, -1}}) {
        const MovieAccount::HeartChange change = MovieAccount::Hearts(c.takings, 800, 200, c.profit);
        EXPECT_EQ(change.record, c.record);
        EXPECT_EQ(change.hearts, c.hearts);
    }
}

TEST(MovieSummary, LongLinesBreakForTheBubble) {
    const auto line = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "字";
        return text;
    };
    // Length is counted in characters, not bytes: 20 of them stay on one line although they take
    // 60 bytes in UTF-8. One more splits the text into 11 and 10.
    EXPECT_EQ(MovieAccount::BreakLines(line(20)), line(20));
    EXPECT_EQ(MovieAccount::BreakLines(line(21)), line(11) + "\n" + line(10));
    EXPECT_EQ(MovieAccount::BreakLines(line(41)), line(14) + "\n" + line(15) + "\n" + line(12));
}

TEST(DirectorChoice, RefusalsAndMoneyKeepThePanelOpen) {
    Setups::StartSerial({.siteLevel = 2});
    Setups::DismissNotices();
    Main::SetMoney(0);
    PanelMgr::Instance().OpenPanel<DirectorChoosePanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Player::Tap("就选这位导演");
    Player::Expect("请选择一个导演！");
    Player::Wait(3);

    Player::Tap("慢半山");  // Four stars, and the site is of level 2.
    Player::Expect("该导演拒绝了您的剧本！");
    EXPECT_FALSE(Scene::Find("obj_investment").IsActive());

    Player::Wait(3);
    Player::Tap("雷大炮");
    Player::Drag("slider_investment", 300, 0);
    Player::Tap("就选这位导演");
    Player::Expect("没有足够的金钱投资！");
    EXPECT_TRUE(Player::Sees("就选这位导演"));
    EXPECT_EQ(Main::Money(), 0);
    EXPECT_EQ(Movie().curdirectordata().directorid(), 0);
}

TEST(MoviePremiere, FromTheContractToThePayoutOfASerialsFilm) {
    Serial& book = Setups::StartSerial({.type = 7, .siteLevel = 2});
    Setups::DismissNotices();
    Main::SetMoney(5'000'000);
    // Set before the panel opens, because friendline decides how much the full slider can buy; 2
    // allows 7.
    Director(10005).set_friendline(2);
    SignFilm("雷大炮", 600);  // All the way: 7 per cent bought of his 12 million.
    EXPECT_EQ(Main::Money(), 5'000'000 - 840'000);
    EXPECT_EQ(Movie().curdirectordata().directorid(), 10005);
    EXPECT_TRUE(Movie().isdirectorspeciality());  // Crime is his.
    EXPECT_FLOAT_EQ(Movie().curmovieshare(), 7);
    EXPECT_EQ(Movie().curmoviebudget(), 12'000'000);
    ExpectTimeFlows();

    PremiereTonight();
    const std::int64_t takings = SitThroughPremiere(book.Name);
    EXPECT_GT(takings, 0);
    EXPECT_EQ(book.Sign5, SignStage::kShowing);
    // With 7 bought, the author gets 12 per cent of the takings. That sum is the first day of a
    // run whose factor starts at 1 and then falls.
    EXPECT_EQ(book.San[Serial::kMovieFirstDay], PremiereTakings::AuthorsFirstDay(7, takings));
    EXPECT_EQ(book.Shourus[IncomeSlot::kMovie], book.San[Serial::kMovieFirstDay]);
    EXPECT_DOUBLE_EQ(book.Xiaoshou[Serial::kMovieRun], 1);
    EXPECT_EQ(EventMake::S->Days[EventMake::premiereDate], 0);
    ExpectTimeFlows();

    SitThroughSummary(WholeRun(book.San[Serial::kMovieFirstDay]));
    EXPECT_EQ(book.Sign5, SignStage::kRunEnded);
}

TEST(MoviePremiere, ABookFinishedBeforeItsPremiereKeepsItsFilm) {
    Serial& book = Setups::StartSerial({.siteLevel = 1});
    // Copied while the serial is running; after FinishBook the test goes by this title and the
    // movie record.
    const std::string title = book.Name;
    Setups::WriteChapters(3);
    Setups::DismissNotices();
    Main::SetMoney(1'000'000);
    SignFilm("郝凑合");
    EventMake::S->Days[EventMake::premiereDate] = 9;
    Setups::FinishBook();
    ASSERT_TRUE(Movie().isshowing());
    EXPECT_EQ(Movie().sign5(), SignStage::kSigned);
    EXPECT_EQ(Movie().showday(), 9);
    const std::uint64_t finished = Movie().bookonlyid();

    PremiereTonight();
    const std::int64_t takings = SitThroughPremiere(title);
    EXPECT_EQ(Movie().sign5(), SignStage::kShowing);
    // The slider was not moved, so the author's part is the bare 5 per cent.
    EXPECT_EQ(Movie().piaof(), PremiereTakings::AuthorsFirstDay(0, takings));
    EXPECT_EQ(Movie().shouru(), Movie().piaof());
    EXPECT_EQ(Movie().showday(), 0);
    const auto& timeline = RoleDataModel::Instance().GetFinishBookDataByBookOnlyId(finished)->bookhonourdata();
    ASSERT_GT(timeline.content_size(), 0);
    EXPECT_THAT(timeline.content(timeline.content_size() - 1), HasSubstr("大电影在全国上映了"));
    ExpectTimeFlows();

    // The whole run is paid at its end, from the finished book's record.
    SitThroughSummary(WholeRun(Movie().piaof()));
    EXPECT_FALSE(Movie().isshowing());
}

TEST(MoviePremiere, ANoticeQueuedBehindThePremiereShowsOverTheScene) {
    Serial& book = Setups::StartSerial({.siteLevel = 1});
    Setups::DismissNotices();
    SignFilm("郝凑合");
    PremiereTonight();
    // Queued while the premiere notice is still unread, so it waits behind it and comes up after
    // the scene has opened. With EventIndex::none it brings no scene of its own.
    EventMake::S->CreatTongzhi({"顺便说一句，明天记得更新。"}, {}, EventIndex::none, false, {}, NPCType::bianji);
    TapNoticeUntil(SceneIsUp, "the premiere");
    Player::Until("明天记得更新");
    EXPECT_FALSE(Player::CanTap("散场"));  // The notice covers the scene until it is read.
    TapNoticeUntil([] { return !EventMake::S->IsOnScreen(); }, "the queued notice to close");

    // The dialog is idle now, but the scene still holds time; once the count is over, one tap closes it.
    const int hour = Main::TimeShow();
    Player::Wait(10);
    EXPECT_EQ(Main::TimeShow(), hour);
    Player::Tap("散场");
    Player::Until("改编的电影已经上映了");
    TapNoticeUntil([] { return !EventMake::S->IsBusy(); }, "the notice to close");
    EXPECT_EQ(book.Sign5, SignStage::kShowing);
    ExpectTimeFlows();
}

TEST(MovieSummary, ADirectorAtHisLimitShowsNoStarButWinsHearts) {
    Setups::StartSerial();
    Setups::DismissNotices();
    RoleData::DirectorData& haoCouhe = Director(10001);  // His limit is 5.
    // At the limit no star can be gained, so the window shows +0. Friendline 4 leaves room for one
    // more: the window shows +2, but the record ends at 5, and the share goes from 9% to 10%.
    haoCouhe.set_star(5);
    haoCouhe.set_friendline(4);
    RoleData::MovieData& movie = Movie();
    *movie.mutable_curdirectordata() = haoCouhe;
    movie.set_name("长夜行舟");
    movie.set_curmovieshare(10);
    movie.set_curmoviebudget(1'000'000);
    const std::int64_t income = 15'000'000;  // 100 million at the box office: over his record and his line.

    const std::int64_t before = Main::Money();
    PanelMgr::Instance().OpenPanel<MovieSummaryPanel>(PanelParentType::None, income, std::vector<AwardData>{});
    Player::Until("收下分成");
    EXPECT_EQ(Text(Scene::Find("txt_starChange")).Get(), "+0");
    EXPECT_EQ(Text(Scene::Find("txt_heartChange")).Get(), "+2");
    Player::Expect("9%→10%");
    Player::Expect("历史票房突破新高！");
    Player::Tap("收下分成");
    EXPECT_EQ(Main::Money(), before + income);
    // The movie record holds only a copy of the director, so these checks read the director list
    // itself, where the summary has to write its results.
    EXPECT_EQ(Director(10001).star(), 5);
    EXPECT_EQ(Director(10001).friendline(), 5);
    EXPECT_EQ(Director(10001).rname(), "长夜行舟");
    const auto& best = RoleDataModel::Instance().GetRecordData().playerbestmovie();
    EXPECT_EQ(best.highestpiaof(), MovieAccount::TotalBoxOffice(income, 10));
    EXPECT_EQ(best.directorid(), 10001);
    EXPECT_FALSE(best.directorcomment().empty());
}

}  // namespace
