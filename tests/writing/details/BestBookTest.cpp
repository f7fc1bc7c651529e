/*
 * Checks the texts and badges on a book's card and the intro view that shows them. BestBookCard is
 * tested as plain functions that turn book records into texts, with Finished supplying a finished
 * book whose fields are easy to trace. The later tests open BestBookIntroView on a running serial
 * or a finished book and look at what is stored and shown, including after the view is closed and
 * opened again.
 */
#include "writing/details/BestBookCard.h"

#include "shell/panels/PanelMgr.h"
#include "writing/details/BestBookIntroView.h"
#include "writing/serial/SerialTest.h"

namespace {

const BestBookCard::Site kSite{"豆芽小站", 3000};

RoleData::FinishBookData Finished(bool contract, bool shelf) {
    RoleData::FinishBookData book;
    book.set_bookonlyid(77);
    book.set_bookname("雾港来信");
    book.set_ifqianyue(contract);
    book.set_ifshangjia(shelf);
    book.set_chapter(40);
    book.set_rank("未入榜");
    // The position decides the meaning: index 2 is the income that counts toward sales, and index
    // 3 is the licence fee shown as 50000 further down.
    for (const std::int64_t income : {0, 0, 1200, 50000, 300000, 0}) book.add_shourus(income);
    return book;
}

}  // namespace

TEST(BestBookCard, DaysLeftAreWholeAndNeverNegative) {
    // A run of 1.0 stands for ten days, rounded to the nearest: 0.249999 gives 2 and 0.35 gives 4.
    // Negative rests end at 0.
    for (const auto& [runLeft, days] : {std::pair{1.38777878078145E-15, 0}, std::pair{-0.1, 0}, std::pair{0.7, 7},
                                        std::pair{0.249999, 2}, std::pair{0.35, 4}, std::pair{1.0, 10}})
        EXPECT_EQ(BestBookCard::DaysLeft(runLeft), days) << runLeft;
}

TEST(BestBookCard, AFinishedBookShowsOneBadgeAndAPlainUnrankedPlace) {
    const RoleData::BookData books;
    struct Case {
        bool contract, shelf, signedBadge, shelfBadge;
    };
    // Being on the shelf outranks the contract, so a book with both shows the shelf badge alone.
    for (const Case c : {Case{true, true, false, true}, Case{false, true, false, true}, Case{true, false, true, false},
                         Case{false, false, false, false}}) {
        const BestBookCard::Texts card =
            BestBookCard::ForFinished(Finished(c.contract, c.shelf), books, kSite, "都市", "重生");
        EXPECT_EQ(card.signedBadge, c.signedBadge) << c.contract << c.shelf;
        EXPECT_EQ(card.shelfBadge, c.shelfBadge) << c.contract << c.shelf;
        EXPECT_EQ(card.bookRank, "书榜：未入榜");
    }
    RoleData::FinishBookData ranked = Finished(true, true);
    // A numeric rank gets the "NO." prefix, while the unranked text above is shown as it is.
    ranked.set_rank("3");
    EXPECT_EQ(BestBookCard::ForFinished(ranked, books, kSite, "都市", "重生").bookRank, "书榜：NO.3");
}

TEST(BestBookCard, PrintAndFilmAddWhatIsStillRunning) {
    RoleData::BookData books;
    RoleData::FinishBookData book = Finished(true, true);
    book.set_ifchuban(true);
    book.set_ifmovie(true);
    book.set_movieshare(15);
    RoleData::SaleData& sale = *books.mutable_saledata();
    // The same id as the finished book, which ties this running sale to it.
    sale.set_bookonlyid(77);
    sale.set_issaling(true);
    sale.set_shouru(300);
    sale.set_addictivesales(45);
    BestBookCard::Texts card = BestBookCard::ForFinished(book, books, kSite, "都市", "重生");
    // 1200 from the finished book plus 300 and 45 from the sale still running make 1545.
    EXPECT_EQ(card.saleMoney, "销售册数：1545");
    EXPECT_EQ(card.movieDes, "<雾港来信>电影已下映：");
    EXPECT_EQ(card.movieTime, "历史票房：1500000");
    // 40 chapters of 3000 words are 120000, shown as 12.00 in units of ten thousand.
    EXPECT_EQ(card.themeAndType, "重生·都市·12.00万字");

    // There is no film record up to here, so the card spoke of a finished run. From now on it
    // counts the days left.
    RoleData::MovieData& movie = *books.mutable_moviedata();
    movie.set_bookonlyid(77);
    movie.set_isshowing(true);
    movie.set_name("雾港");
    movie.set_sign5(SignStage::kShowing);
    // The tiny rest that floating-point subtraction can leave behind must read as 0 days, not as a
    // number with an exponent.
    movie.set_xiaoshou(0.1 - 0.1 + 1.38777878078145E-16);
    card = BestBookCard::ForFinished(book, books, kSite, "都市", "重生");
    EXPECT_EQ(card.movieTime, "距离下映还有0天");
    // isshowing is still true here, so the stage alone is enough to clear the line.
    movie.set_sign5(SignStage::kRunEnded);
    EXPECT_EQ(BestBookCard::ForFinished(book, books, kSite, "都市", "重生").movieTime, "");
}

class BestBook : public SerialTest {};

TEST_F(BestBook, TheSerialsCardCountsStoredChaptersAndFillsItsBlurbOnce) {
    Book().Chapter = 30;
    Book().Sign1 = SignStage::kSigned;
    Book().Sign5 = SignStage::kShowing;
    Book().Xiaoshou[TheUpdateingBookItem::kMovieRun] = 0.3;
    // Place 20 is still on the list, and 20.5 already counts as unranked.
    for (const auto& [rank, shown] : {std::pair{20.0, "书榜：NO.20"}, std::pair{20.5, "书榜：未入榜"}}) {
        Book().Rank = rank;
        const BestBookCard::Texts card = BestBookCard::ForSerial(Book(), Books(), kSite, "都市", "重生");
        EXPECT_EQ(card.bookRank, shown);
        EXPECT_EQ(card.chapter, "连载中：第30章");
        EXPECT_EQ(card.movieTime, "距离下映还有3天");
        EXPECT_TRUE(card.signedBadge);
    }

    // An empty blurb makes the view write one into the book's record when it opens.
    Books().clear_bookdes();
    const Node parent = PanelMgr::Instance().GetPanelParent(PanelParentType::None);
    PanelMgr::Instance().OpenSingle<BestBookIntroView>(parent, true, nullptr);
    const std::string blurb = Books().bookdes();
    EXPECT_FALSE(blurb.empty());
    // The character placeholders have to be replaced by names before the blurb is stored.
    EXPECT_EQ(blurb.find("[角色"), std::string::npos);
    // A blurb that is not empty belongs to the writer, and opening the view again must leave it
    // alone.
    Books().set_bookdes("自己写的简介");
    PanelMgr::Instance().CloseAllSingle(parent);
    PanelMgr::Instance().OpenSingle<BestBookIntroView>(parent, true, nullptr);
    Player::Step();
    Player::Expect("自己写的简介");
}

// A pooled card shown again for another book keeps nothing of the first.
TEST_F(BestBook, APooledCardForgetsTheBookBefore) {
    const Node parent = PanelMgr::Instance().GetPanelParent(PanelParentType::None);
    RoleData::FinishBookData first = Finished(true, true);
    // This flag brings up the licence fee line, which the second book must not inherit.
    first.set_iftv(true);
    PanelMgr::Instance().OpenSingle<BestBookIntroView>(parent, false, &first);
    Player::Step();
    Player::Expect("IP授权金：50000");
    PanelMgr::Instance().CloseAllSingle(parent);

    // Has no contract, shelf or licence, so any of these texts on screen would be left over from
    // the first book.
    const RoleData::FinishBookData second = Finished(false, false);
    PanelMgr::Instance().OpenSingle<BestBookIntroView>(parent, false, &second);
    Player::Step();
    Player::ExpectAbsent("IP授权金");
    Player::ExpectAbsent("已上架");
    Player::ExpectAbsent("已签约");
    Player::Expect("书榜：未入榜");
}
