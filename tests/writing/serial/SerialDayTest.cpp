/*
 * Drives the daily settlement of a serial and checks its money, readers and heat against figures
 * worked out by hand on the fixture's round-numbered site. The tests write a state straight into
 * the live book or the saved records, let days or time pass, and read the results back. Print and
 * film runs are followed across the finish of their book, after which their income is read from
 * the first entry of the finished books. The last two tests cover the server time taken at the
 * start of a serial.
 */
#include <limits>

#include "writing/hub/CloseCreat.h"
#include "writing/hub/CreatBook.h"
#include "writing/sites/BookNet.h"

#include "writing/serial/SerialTest.h"

class SerialDay : public SerialTest {
protected:
    static void PassDays(int days) {
        for (; days > 0; --days) {
            Loop().DayPlus();
            Player::Step(0);
            Player::Step(0);
        }
    }
    static int64_t FinishedIncome(int slot) { return Books().finishbookdatalist(0).shourus(slot); }
};

TEST_F(SerialDay, TheSixthSilentDayGoesAsWorkedOutByHand) {
    SetScore(8);
    Book().SetUsers(60'000);
    Book().Updateday = 5;
    // The sixth silent day takes 6 × 2 from 20, leaving 8; the seventh would take 14 from 8, so
    // the heat stops at 0.
    Book().HotNow = 20;
    Books().set_curtotalpay(1000);

    Loop().DayPlus();
    EXPECT_EQ(Books().curtotalpay(), 980);
    EXPECT_DOUBLE_EQ(Book().Scoer(), 7.6);
    EXPECT_EQ(Book().HotNow, 8);        // 2 for each silent day
    EXPECT_EQ(Book().Users(), 60'100);  // a thousandth of the site

    Loop().TypeList = {StrategyFunctionType::MoYu};
    Book().GoalScoer = 6;
    Loop().DayPlus();
    EXPECT_EQ(Books().curtotalpay(), 980);
    EXPECT_EQ(Book().HotNow, 0);
    EXPECT_EQ(Book().Users(), 60'100);
}

TEST_F(SerialDay, ReadersSettleAtTheSitesCeilingAndIncomeIsSummed) {
    Book().SetUsers(100'700);
    Loop().UserGoal = 99'950;
    Book().Shourus = {1, 20, 300, 0, 50'000, 0};
    Player::Wait(1);
    EXPECT_EQ(Book().Users(), 100'000);
    EXPECT_EQ(Book().Shourus[IncomeSlot::kTotal], 50'321);
    EXPECT_TRUE(Books().kanguopushed());
}

TEST_F(SerialDay, APrintRunTooLargeForAFloatIsPaidOnceInEitherForm) {
    // This is 2^24 + 1, the first whole number a 32-bit float cannot hold: it would round to
    // 16'777'216 and the payment would be one short.
    constexpr int64_t copies = 16'777'217;
    Book().Sign3 = SignStage::kSigned;
    Book().Shourus[IncomeSlot::kPrint] = 10;
    const auto startRun = [] {
        Book().Xiaoshou[Serial::kSaleProgress] = 0;
        Book().San[Serial::kSaleCopies] = copies;
    };
    const int64_t money = Main::Money();

    startRun();
    PassDays(4);
    EXPECT_EQ(Main::Money(), money);
    PassDays(3);
    EXPECT_EQ(Main::Money(), money + copies);

    startRun();
    // Two days before the finish and five after it make up the same seven days as the first run,
    // and the copies are still paid just once.
    PassDays(2);
    Setups::FinishBook();
    PassDays(5);
    EXPECT_EQ(Main::Money(), money + 2 * copies);
    EXPECT_EQ(FinishedIncome(IncomeSlot::kPrint), 10 + 2 * copies);
}

TEST_F(SerialDay, AFilmRunsOnAfterItsBookAndEarnsBeyond32Bits) {
    constexpr int64_t firstDay = 10'000'000'000;
    Book().Sign5 = SignStage::kShowing;
    Book().Xiaoshou[Serial::kMovieRun] = 1;
    // The first day's takings already stand in the income; the falling days after it bring the sum
    // to 55'000'000'000, far too large for 32 bits.
    Book().San[Serial::kMovieFirstDay] = Book().Shourus[IncomeSlot::kMovie] = firstDay;
    PassDays(3);
    Setups::FinishBook();
    PassDays(7);
    EXPECT_TRUE(Books().moviedata().isshowing());

    PassDays(1);
    EXPECT_EQ(Books().moviedata().sign5(), SignStage::kRunEnded);
    EXPECT_NEAR(FinishedIncome(IncomeSlot::kMovie), 5.5 * firstDay, 10);  // 1 + 0.9 + … + 0.1
    Player::Until("电影《长夜行舟》放映已经结束了！", 10);
}

// A finished book's income, and that of its print and film runs, come from the save and may stand at the end of
// their range.
TEST_F(SerialDay, AFinishedBooksIncomeAtTheEndOfItsRangeStaysThere) {
    Setups::FinishBook();
    RoleData::FinishBookData& finished = *Books().mutable_finishbookdatalist(0);
    // Each slot has room for just 1 more, so whatever the runs add has to stop at INT64_MAX
    // instead of overflowing, and the runs must still end.
    for (int64_t& income : *finished.mutable_shourus()) income = INT64_MAX - 1;

    RoleData::SaleData& sale = *Books().mutable_saledata();
    sale.set_bookonlyid(finished.bookonlyid());
    sale.set_issaling(true);
    sale.set_xiaoshou(1);
    sale.set_sales(100);
    sale.set_addictivesales(100);
    RoleData::MovieData& movie = *Books().mutable_moviedata();
    movie.set_bookonlyid(finished.bookonlyid());
    movie.set_netsettingid(siteId);
    movie.set_isshowing(true);
    movie.set_sign5(SignStage::kShowing);
    movie.set_xiaoshou(0.15);
    movie.set_piaof(INT64_MAX);
    movie.set_shouru(INT64_MAX - 1);

    PassDays(2);
    EXPECT_EQ(movie.sign5(), SignStage::kRunEnded);
    EXPECT_FALSE(sale.issaling());
    for (const int slot : {IncomeSlot::kPrint, IncomeSlot::kMovie, IncomeSlot::kTotal}) {
        EXPECT_EQ(FinishedIncome(slot), INT64_MAX) << slot;
    }
}

// Both the bookmarks and the figure shown for them come from the save, so they may stand at opposite ends of the
// range: the figure shown climbs toward the bookmarks without passing them, and never falls.
TEST_F(SerialDay, TheBookmarksShownCatchUpFromAnyFigureASaveHolds) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // In each pair the two are too far apart for an int to hold the difference: the largest value
    // less -1 is 2^31, one past the range, and the smallest less 1 is one below it.
    for (const auto& [held, shown] : {std::pair{most, least}, {most, -1}, {least, most}, {least, 1}}) {
        Books().set_shoucang(held);
        Books().set_lerpshoucang(shown);
        Player::Wait(1.5F);
        if (held > shown) {
            EXPECT_GT(Books().lerpshoucang(), shown) << held << " " << shown;
        } else {
            EXPECT_EQ(Books().lerpshoucang(), shown) << held << " " << shown;
        }
        EXPECT_LE(Books().lerpshoucang(), std::max(held, shown)) << held << " " << shown;
    }
}

TEST_F(SerialDay, OnlyASignedBookOfMoreThan100ChaptersEarnsTheBonus) {
    for (const auto& [chapters, bonus] : {std::pair{50, 0}, {51, 2200}}) {
        if (!TheUpdatingBook::Uploading) Setups::StartSerial();
        SetScore(8);
        Book().Sign1 = SignStage::kSigned;
        Book().Chapter = chapters;
        // A fifth of 10'000 is 2000, and 22 ÷ 20 of that is the 2200 paid at 51; at 50, where each
        // Chapter counts as two, the book has exactly 100 and earns nothing.
        Book().Shourus = {4000, 6000};
        const int64_t money = Main::Money();

        Setups::FinishBook();
        EXPECT_EQ(Main::Money() - money, bonus);  // (8 + 14) ÷ 20 of a fifth
        EXPECT_FALSE(TheUpdatingBook::Uploading || CreatBook::IsWriting);
        EXPECT_EQ(Books().curnetsettingid(), 0);
    }
    EXPECT_EQ(Books().finishbookdatalist_size(), 2);
}

TEST_F(SerialDay, ASleepingWriterFinishesNothing) {
    Book().End = Book().Chapter;
    WritingDesk::SetWriterMode(RoleType::Sleep);
    Loop().Button_UpDate();
    EXPECT_TRUE(TheUpdatingBook::Uploading);
}

TEST(SerialStart, TheFirstServerTimeBanksNoOfflineIncome) {
    Setups::StartRole();
    Player::Wait(0.1F);
    RoleData::TimeData& time = *RoleDataModel::Instance().GetRoleInfo().mutable_timedata();
    // No server time can be this late, so the value must be replaced, with no income banked from
    // the difference.
    time.set_lastgetofflinemoneytime(INT64_MAX);
    Setups::StartSerial();
    Player::Wait(0.1F);
    EXPECT_EQ(time.storedofflinemoney(), 0);
    EXPECT_NE(time.lastgetofflinemoneytime(), INT64_MAX);
}

TEST(SerialStart, TheServerTimeIsDroppedBackAtTheTitle) {
    Setups::StartDraft();
    BookNet::S->NetSettingId = 10001;
    TheUpdatingBook::CreatNewBook("书", TheUpdatingBook::S->UpdatingBook.emplace());
    // Going back straight after the start leaves the server time to arrive with no role loaded;
    // the wait gives it the chance.
    CloseCreat::Back();
    Player::Wait(0.5F);
    EXPECT_FALSE(RoleDataModel::Instance().RoleInfo);
}
