/*
 * Checks the texts of the book card, first as plain functions of BookIntroTexts and then on a real
 * SingleBookIntroView. The BookCard fixture opens cards through the panel pool, where a closed
 * card is handed out again, so each opening has to overwrite whatever the last book left behind. A
 * finished book is passed in by pointer, while a null pointer makes the card show the current
 * serial from the game's own state.
 */
#include <gtest/gtest.h>

#include "flow/info/BookIntroTexts.h"
#include "flow/info/SingleBookIntroView.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/TheUpdateingBookItem.h"

namespace {

TEST(BookCardTexts, RanksDaysAndBoxOffice) {
    struct Rank {
        double rank;
        const char* shown;
    };
    // A serial's rank is a fraction, cut to its whole part and not rounded: 3.7 is shown as 3.
    // Rank 20 is still listed, 25 is not.
    for (const Rank& c : {Rank{25.0, "书榜：未入榜"}, Rank{20.0, "书榜：NO.20"}, Rank{3.7, "书榜：NO.3"}})
        EXPECT_EQ(BookIntroTexts::SerialRank(c.rank), c.shown) << c.rank;

    struct Stored {
        const char* rank;
        const char* shown;
    };
    for (const Stored& c : {Stored{"未入榜", "书榜：未入榜"}, Stored{"7", "书榜：NO.7"}, Stored{"", "书榜：未入榜"}})
        EXPECT_EQ(BookIntroTexts::FinishedRank(c.rank), c.shown) << c.rank;

    // A run that falls by a tenth a day is never shown to fifteen digits, nor below nothing.
    struct Days {
        double run;
        const char* shown;
    };
    double lastDay = 1;
    // Ten subtractions of 0.1 from 1 leave about 1.4e-16 instead of 0, which must still read as no
    // days left. Each tenth of the run is one day, so 1 gives 10 days.
    for (int day = 0; day < 10; ++day) lastDay -= 0.1;
    for (const Days& c : {Days{1, "距离下映还有10天"}, Days{0.7000000000000001, "距离下映还有7天"},
                          Days{lastDay, "距离下映还有0天"}, Days{-0.1, "距离下映还有0天"}})
        EXPECT_EQ(BookIntroTexts::DaysLeft(c.run), c.shown) << c.run;

    // A larger share lowers the factor: 600 at share 15 is multiplied by 5, and a million at share
    // 0 by 20.
    EXPECT_EQ(BookIntroTexts::BoxOffice(600, 15), 3000);
    EXPECT_EQ(BookIntroTexts::BoxOffice(0, 0), 0);
    EXPECT_EQ(BookIntroTexts::BoxOfficeLine(1'000'000, 0), "历史票房：2000万");
}

class BookCard : public testing::Test {
protected:
    void SetUp() override {
        Setups::StartRole();
        // The cards get a parent of their own, so that closing all of its cards touches no others.
        list = Node::Create("cards", PanelMgr::Instance().GetCanvas());
    }
    // Opens a card, closes it back into its pool, and opens the next one, which is the same object.
    SingleBookIntroView* Show(const RoleData::FinishBookData* book) {
        // Closing comes first, or the pool would have no used card to hand out. A pointer from an
        // earlier Show therefore stands for the new book afterwards.
        PanelMgr::Instance().CloseAllSingle(list);
        return PanelMgr::Instance().OpenSingle<SingleBookIntroView>(ObjectPoolSingle::SingleBookIntroView, list,
                                                                    book == nullptr, book);
    }
    static std::string Line(SingleBookIntroView* card, const char* name) {
        return Text(card->node.Require(name)).Get();
    }
    static bool Shown(SingleBookIntroView* card, const char* name) { return card->node.Require(name).IsActive(); }

    Node list;
};

TEST_F(BookCard, AReusedCardShowsOnlyItsOwnBooksMarks) {
    RoleData::FinishBookData shelved;
    shelved.set_bookname("雾港旧事");
    shelved.set_netsettingid(10001);
    shelved.set_ifqianyue(true);
    shelved.set_ifshangjia(true);
    shelved.set_rank("未入榜");
    RoleData::FinishBookData plain;
    plain.set_bookname("长夜行舟");
    plain.set_netsettingid(10001);

    SingleBookIntroView* card = Show(&shelved);
    EXPECT_TRUE(Shown(card, "obj_onShelf"));
    // The book is both signed and on the shelf, but the card shows only the shelf mark.
    EXPECT_FALSE(Shown(card, "obj_signed"));
    EXPECT_EQ(Line(card, "txt_rank"), "书榜：未入榜");
    // The same pointer proves that the card was reused; without that, the checks below would say
    // nothing about leftover marks.
    EXPECT_EQ(Show(&plain), card);
    EXPECT_FALSE(Shown(card, "obj_onShelf"));
    EXPECT_FALSE(Shown(card, "obj_signed"));
    EXPECT_EQ(Line(card, "txt_chuBan"), "未出版");
    EXPECT_EQ(Line(card, "txt_saleCount"), "");
}

TEST_F(BookCard, FinishedFilmShowsItsBoxOffice) {
    RoleData::FinishBookData book;
    book.set_bookname("雾港旧事");
    book.set_netsettingid(10001);
    book.set_ifmovie(true);
    book.set_movieshare(15);
    // At share 15 the income of 600 is multiplied by 5, which gives the 3000 below.
    for (const std::int64_t income : {0, 0, 0, 0, 600, 600}) book.add_shourus(income);
    SingleBookIntroView* card = Show(&book);
    EXPECT_EQ(Line(card, "txt_movie"), "<雾港旧事>电影已下映：");
    EXPECT_EQ(Line(card, "txt_movieTime"), "历史票房：3000");
}

TEST_F(BookCard, SerialWithoutABlurbShowsNone) {
    TheUpdateingBookItem& serial = Setups::StartSerial();
    serial.Chapter = 12;
    serial.Rank = 3.7;
    RoleData::BookData& books = RoleDataModel::Instance().GetBookData();
    // Takes away the stored blurb, the ready-made novel and the characters' own data, so that
    // nothing is left to make a blurb from.
    books.clear_bookdes();
    books.mutable_curthemenoveldata()->set_themenovelid(999999);  // No such ready-made novel.
    for (auto& character : *books.mutable_curthemenoveldata()->mutable_allcharacterdata()) character.clear_custdata();

    SingleBookIntroView* card = Show(nullptr);
    EXPECT_EQ(Line(card, "txt_des"), "");
    // Showing the card must not write a blurb into the record either.
    EXPECT_EQ(books.bookdes(), "");
    EXPECT_EQ(Line(card, "txt_rank"), "书榜：NO.3");
    EXPECT_EQ(Line(card, "txt_chapter"), "连载中：第24章");  // The printed count, as the serial card gives it.
    EXPECT_TRUE(Shown(card, "obj_serialTag"));
    EXPECT_FALSE(Shown(card, "obj_finishedTag"));
    EXPECT_NE(Line(card, "txt_themeTypeWords").find("72000字"), std::string::npos)
        << Line(card, "txt_themeTypeWords");  // 12 chapters of 6000 words.
}

}  // namespace
