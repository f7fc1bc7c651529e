/*
 * Moves print and film runs on by a fixed step a day and turns them into copies, income and badge
 * texts. A serial keeps its runs in its own arrays, a finished book in the role's sale and movie
 * records, so most steps exist in two forms. Print runs are only advanced daily; `Refresh` counts
 * and pays them. Film income is added by the daily step itself, and its end leads to the summary.
 * `kNoRun` marks a run that is not going on.
 */
#include "writing/serial/BookRuns.h"

#include "career/movie/MovieSummaryPanel.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/UIUtil.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/card/UploadingShow.h"
#include "writing/serial/SerialRules.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/serial/WritingDesk.h"

using Arithmetic::Add;
using Arithmetic::Truncate64;
using WritingDesk::Books;

namespace {

using Serial = TheUpdateingBookItem;

// A print run's progress climbs by a fifth a day and is over at 1; a film's falls by a tenth a day
// and is over below 0.
constexpr double kSalePerDay = 0.2;
constexpr double kMoviePerDay = 0.1;
constexpr float kSalesReportSeconds = 2;

// What a finished book has earned from one source. An old one may have dropped off the list.
int64_t IncomeOf(uint64_t bookOnlyId, int slot) {
    const RoleData::FinishBookData* finished = RoleDataModel::Instance().FindFinishBookData(bookOnlyId);
    return finished && slot < finished->shourus_size() ? finished->shourus(slot) : 0;
}

// Books the income under its source and under the total, so the two stay in step: 500 from print
// raises both by 500. Missing slots are first filled with zeros up to the total. Does nothing for
// a book no longer on the list.
void Credit(uint64_t bookOnlyId, int slot, int64_t income) {
    RoleData::FinishBookData* finished = RoleDataModel::Instance().GetFinishBookDataByBookOnlyId(bookOnlyId);
    if (!finished) return;
    while (finished->shourus_size() <= IncomeSlot::kTotal) finished->add_shourus(0);
    for (const int credited : {slot, IncomeSlot::kTotal}) {
        finished->set_shourus(credited, Add(finished->shourus(credited), income));
    }
}

void CloseMovie(const std::string& name, int siteId, int64_t income) {
    const RoleData::MovieData& movie = Books().moviedata();
    const float success = SerialRules::MovieSuccess(income, movie.curmovieshare(), movie.curmoviebudget());
    // The rewards are worked out now and captured by value, so the summary does not depend on
    // these locals or on the movie record when it opens.
    const std::vector<AwardData> rewards{
        AwardData(AwardType::Item, SettingIdConstant::moneyId, income),
        RoleManager::Instance().GetFansRewardDataByBookNetId(siteId, success, RewardSituation::OnMovieSummary)};
    WritingDesk::EditorSays({fmt::format("电影《{}》放映已经结束了！", name)}, [income, rewards] {
        PanelMgr::Instance().OpenPanel<MovieSummaryPanel>(PanelParentType::None, income, rewards);
    });
}

// A copy pays one unit of money, so 1000 copies pay 1000.
void PayRoyalties(int64_t copies) {
    Main::AddMoney(copies);
    WritingDesk::EditorSays({"本期销量已经接近尾声了，出版社会马上把剩下的版税发过来。", "请继续努力！"});
}

// Each of these counts a print run, or closes one that is counted in full, and answers all the book has sold.
int64_t SettleSale(Serial& book) {
    double& progress = book.Xiaoshou[Serial::kSaleProgress];
    int64_t& counted = book.San[Serial::kSaleCopiesCounted];
    // The branches exclude each other: the call that counts the last copies does not close the
    // run, a later one does. Until the count is full the run stays open, even with progress at 1.
    if (counted < book.San[Serial::kSaleCopies] && progress != Serial::kNoRun) {
        counted = SerialRules::CopiesSold(progress, book.San[Serial::kSaleCopies]);
    } else if (progress >= 1) {
        progress = Serial::kNoRun;
        book.Shourus[IncomeSlot::kPrint] += counted;
        book.CountIncome();
        // The count is zeroed as it is paid, since the copies are now part of the print income.
        // With 3000 from before and 1000 in this run, the answer is 3000 + 1000 before closing and
        // 4000 + 0 after.
        PayRoyalties(std::exchange(counted, 0));
    }
    return book.Shourus[IncomeSlot::kPrint] + counted;
}

int64_t SettleFinishedSale(RoleData::SaleData& sale) {
    // Read before `Credit` adds this run to the same slot; read afterwards, the run would be
    // counted twice in the result.
    const int64_t soldBefore = IncomeOf(sale.bookonlyid(), IncomeSlot::kPrint);
    if (sale.addictivesales() < sale.sales() && sale.xiaoshou() != Serial::kNoRun) {
        sale.set_addictivesales(SerialRules::CopiesSold(sale.xiaoshou(), sale.sales()));
    } else if (sale.xiaoshou() >= 1) {
        PayRoyalties(sale.addictivesales());
        sale.set_shouru(Add(sale.shouru(), sale.addictivesales()));
        sale.set_xiaoshou(Serial::kNoRun);
        // Ends the visits from `Refresh`, which comes here only while `issaling` is set.
        sale.set_issaling(false);
        sale.set_sales(0);
        sale.set_addictivesales(0);
        Credit(sale.bookonlyid(), IncomeSlot::kPrint, sale.shouru());
    }
    return Add(Add(soldBefore, sale.shouru()), sale.addictivesales());
}

// An empty text hides the badge.
void ShowBadge(Node badge, const std::string& text) {
    badge.SetActive(!text.empty());
    if (!text.empty()) Text(badge.Find("Text")).Set(text);
}

std::string Countdown(int premiereDay) {
    return fmt::format("电影{}天后上映", SerialRules::DaysUntil(premiereDay, Main::Day));
}

std::string FinishedMovieText(const RoleData::MovieData& movie) {
    if (movie.sign5() == SignStage::kSigned) return Countdown(movie.showday());
    const RoleData::FinishBookData* finished = RoleDataModel::Instance().FindFinishBookData(movie.bookonlyid());
    // The running film's income is not yet credited to the book, so what the book earned from
    // films before is added to it.
    const int64_t income = Add(movie.shouru(), IncomeOf(movie.bookonlyid(), IncomeSlot::kMovie));
    // A book that has dropped off the list has no share of its own to read, so the movie record's
    // share is used.
    const float takings = SerialRules::BoxOffice(income, finished ? finished->movieshare() : movie.curmovieshare());
    return fmt::format("票房：{}元", UIUtil::ShowBigCount(Truncate64(takings)));
}

// A finished book's film takes the badge ahead of the serial's.
std::string MovieText(const Serial* book) {
    const RoleData::MovieData& movie = Books().moviedata();
    if (movie.isshowing()) return FinishedMovieText(movie);
    if (book && book->Sign5 == SignStage::kSigned) return Countdown(EventMake::S->Days[EventMake::premiereDate]);
    if (!book || book->Sign5 != SignStage::kShowing) return "";
    const float takings = SerialRules::BoxOffice(book->Shourus[IncomeSlot::kMovie], movie.curmovieshare());
    return fmt::format("票房：{}元", Old::Event::NumShow(Truncate64(takings)));
}

}  // namespace

void BookRuns::AdvanceSale(Serial& book) {
    double& progress = book.Xiaoshou[Serial::kSaleProgress];
    if (progress != Serial::kNoRun) progress += kSalePerDay;
}

void BookRuns::AdvanceFinishedSale() {
    RoleData::SaleData& sale = *Books().mutable_saledata();
    if (sale.issaling()) sale.set_xiaoshou(sale.xiaoshou() + kSalePerDay);
}

// The run is lowered before the day is paid. With 1000 in `kMovieFirstDay` and a run going from 1
// to 0.9, the day brings 900 and the next one 800. In other stages than `kShowing` the run still
// falls but earns nothing.
void BookRuns::AdvanceMovie(Serial& book) {
    double& run = book.Xiaoshou[Serial::kMovieRun];
    if (run == Serial::kNoRun) return;
    run -= kMoviePerDay;
    if (book.Sign5 != SignStage::kShowing) return;

    int64_t& income = book.Shourus[IncomeSlot::kMovie];
    if (run >= 0) {
        income += Truncate64(run * static_cast<double>(book.San[Serial::kMovieFirstDay]));
        book.CountIncome();
        return;
    }
    // The marker makes the next day's call return at once, so the film is closed a single time. No
    // money is added here: the rewards of the summary carry it.
    run = Serial::kNoRun;
    book.Sign5 = SignStage::kRunEnded;
    CloseMovie(book.Name, Books().curnetsettingid(), income);
}

void BookRuns::AdvanceFinishedMovie() {
    RoleData::MovieData& movie = *Books().mutable_moviedata();
    if (!movie.isshowing()) return;
    if (movie.xiaoshou() == Serial::kNoRun) {
        // A film that has reached its showing stage but has no run left is taken off; one that is
        // merely signed keeps waiting for its premiere.
        if (movie.sign5() >= SignStage::kShowing) movie.set_isshowing(false);
        return;
    }
    movie.set_xiaoshou(movie.xiaoshou() - kMoviePerDay);
    if (movie.sign5() != SignStage::kShowing) return;

    if (movie.xiaoshou() >= 0) {
        movie.set_shouru(Add(movie.shouru(), Truncate64(movie.xiaoshou() * static_cast<double>(movie.piaof()))));
        return;
    }
    movie.set_xiaoshou(Serial::kNoRun);
    movie.set_isshowing(false);
    movie.set_sign5(SignStage::kRunEnded);
    // The total is taken before `Credit`: with 2000 from before and 500 from this film it is 2500,
    // whereas reading the slot afterwards would give 3000.
    const int64_t total = Add(IncomeOf(movie.bookonlyid(), IncomeSlot::kMovie), movie.shouru());
    Credit(movie.bookonlyid(), IncomeSlot::kMovie, movie.shouru());
    CloseMovie(movie.name(), movie.netsettingid(), total);
}

// A finished book's sale comes first and takes the sales badge; meanwhile the serial's own print
// run is not settled.
void BookRuns::Refresh(Serial* book) {
    if (Books().saledata().issaling()) {
        ShowCopiesSold(SettleFinishedSale(*Books().mutable_saledata()));
    } else if (book && book->Shourus[IncomeSlot::kPrint] != 0) {
        ShowCopiesSold(SettleSale(*book));
    } else {
        ShowBadge(UploadingShow::S->Sales, book && book->Sign3 == SignStage::kSigned ? "等待发售" : "");
    }
    ShowBadge(UploadingShow::S->Piaofang, MovieText(book));
}

void BookRuns::ShowCopiesSold(int64_t copies) {
    ShowBadge(UploadingShow::S->Sales, UIUtil::ShowBigCount(copies) + "册");
    // The badge changes every frame, but the achievement hears of the copies about every two
    // seconds. Time adds up only in frames that show copies.
    sinceSalesReport += Frame::Delta();
    if (sinceSalesReport < kSalesReportSeconds) return;
    sinceSalesReport = 0;
    AchievementManager::Instance().ChangeProcess(TaskType::BookSale, copies);
}
