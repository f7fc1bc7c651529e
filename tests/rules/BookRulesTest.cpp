/*
 * Checks the rules that govern a book from its first chapters to after its end: rankings, tickets,
 * honours, refunds, chapter texts and letters. The tests set up a serial with BlankSerial, change
 * the serial or the saved book behind Book, then call the rules and read back results or records.
 * Finishing goes through SaveFinishBook, which files the current book, so values needed from it
 * are read before another serial begins. Many cases sit on the edge of a band or at the end of a
 * number's range.
 */
#include <limits>

#include "config/DataTable.h"
#include "rules/RulesTest.h"

namespace {

using BookRulesTest = RulesTest;
using testing::ElementsAre;
using testing::EndsWith;

TEST_F(BookRulesTest, SubscriptionFactors) {
    TheUpdateingBookItem& serial = BlankSerial();
    // The factor does not move in one direction: it falls from 2.7 to 0.65, rises to 1 at 60,000
    // readers and drops to 0 at 100,000.
    for (const auto& [readers, factor] :
         {std::pair{10'000, 2.7}, {15'000, 0.65}, {60'000, 1}, {90'000, 0.5}, {100'000, 0}}) {
        serial.SetUsers(readers);
        EXPECT_NEAR(rules.DingYueFixParam(), factor, 1e-5) << readers;
    }
    for (const auto& [score, factor] :
         {std::pair{5.9, 0.1}, {6, 0.2}, {7, 0.3095}, {8.9, 0.4}, {8.95, 0.4}, {9, 0.5}}) {
        serial.SetScoer(score);
        EXPECT_NEAR(rules.RankFixVal(), factor, 1e-4) << score;
    }
    serial.Sign2 = SignStage::kSigned;
    Book().set_curmooncard(1'000'000);
    // Signing and a million tickets raise the factor from 0.5 to 0.8, and filing the month as last
    // month's raises it to 1.
    EXPECT_FLOAT_EQ(rules.RankFixVal(), 0.8F);
    rules.SaveLastMonthBook();
    EXPECT_FLOAT_EQ(rules.RankFixVal(), 1);
}

TEST_F(BookRulesTest, PlacesByScoreRoundHalvesToEven) {
    TheUpdateingBookItem& serial = BlankSerial();
    // New-book places agree with 91 - 10 * score, never below 1: a score of 8.95 gives 1.5, which
    // rounds to the even 2. Hidden places agree with 101 - 10 * score in the same way, so 9.95
    // gives 2. The steps agree with 11 less the whole part of the score.
    for (const auto& [score, newBookPlace, hiddenPlace, hiddenStep] : {std::tuple{5.0, 41, 51, 6},
                                                                       {7.0, 21, 31, 4},
                                                                       {7.5, 16, 26, 4},
                                                                       {8.5, 6, 16, 3},
                                                                       {8.95, 2, 12, 3},
                                                                       {9.0, 1, 11, 2},
                                                                       {9.95, 1, 2, 2},
                                                                       {10.05, 1, 1, 1}}) {
        serial.SetScoer(score);
        EXPECT_EQ(rules.CalcNewBookRank(), newBookPlace) << score;
        EXPECT_EQ(rules.HideRankParam(), hiddenPlace) << score;
        EXPECT_EQ(rules.HideRankParam2(), hiddenStep) << score;
    }
}

TEST_F(BookRulesTest, ReadersGrowImpatientByTheHour) {
    // The pairs sit on both sides of each limit: 6 hours is the last of the first state, 24 of the
    // second and 72 of the third.
    for (const auto& [hours, status] : {std::pair{6, UpdateStatus::OnCelebrate},
                                        {7, UpdateStatus::OnNormal},
                                        {24, UpdateStatus::OnNormal},
                                        {25, UpdateStatus::OnSmallUrge},
                                        {72, UpdateStatus::OnSmallUrge},
                                        {73, UpdateStatus::OnBigUrge}}) {
        Book().set_timefromlastupdate(hours);
        EXPECT_EQ(rules.GetUpdateStatusByTimeFromUpdate(), status) << hours;
    }
}

TEST_F(BookRulesTest, TicketsRoundHalvesToEvenAndFadeAfterTheFinish) {
    // Tickets are a tenth of the subscribers, with halves going to the even number: 15 gives 1.5
    // and 25 gives 2.5, and both end at 2.
    for (const auto& [subscribers, tickets] : {std::pair{5, 0}, {6, 1}, {15, 2}, {25, 2}, {35, 4}, {1000, 100}}) {
        Book().set_curtotalpay(subscribers);
        EXPECT_EQ(rules.CalcMoonCard(), tickets) << subscribers;
    }
    TheUpdateingBookItem& serial = BlankSerial();
    serial.Sign2 = SignStage::kSigned;
    rules.SaveFinishBook(serial);
    const auto& earning = Book().bookrankdata().finishbookthismonthmooncardbookdata();
    // A finished book earns less with every call: 100, then 100 / 2 = 50, then 100 / 3 cut to 33,
    // hence 100, 150 and 183.
    for (const int total : {100, 150, 183}) {
        rules.GetFinishBookMoonCard();
        EXPECT_EQ(earning[0].curmooncard(), total);
    }
    // These 96 calls follow the three above, which makes 99. The entry is still there after them,
    // and the hundredth call removes it.
    for (int day = 4; day < 100; ++day) rules.GetFinishBookMoonCard();
    EXPECT_EQ(earning.size(), 1);
    rules.GetFinishBookMoonCard();
    EXPECT_EQ(earning.size(), 0);
}

TEST_F(BookRulesTest, TheScoreDecidesThePlaceAmongNewBooksForThirtyDays) {
    TheUpdateingBookItem& serial = BlankSerial();
    // The places agree with 91 - 10 * score, but fractions go up here: 8.85 gives 2.5 and place 3.
    // At 7.05 the result would be 21, past the twenty places, so the book is unranked.
    for (const auto& [score, place] :
         {std::pair{7.05, unrankedPlace}, {7.1, 20}, {8, 11}, {8.85, 3}, {8.9, 2}, {9, 1}}) {
        serial.SetScoer(score);
        EXPECT_EQ(rules.RoleNewBookRank(), place) << score;
    }
    Main::Moon = 2;
    // The book keeps its place when the month changes and loses it on the second day of that
    // month.
    EXPECT_EQ(rules.RoleNewBookRank(), 1);
    Main::Day = 2;
    EXPECT_EQ(rules.RoleNewBookRank(), unrankedPlace);
}

TEST_F(BookRulesTest, ABookUploadedOnTheEarliestDayASaveCanHoldIsNoNewBook) {
    BlankSerial();
    EXPECT_TRUE(rules.CheckIfThisMonthBookAtNewBookRank());
    // Subtracting this day from today's would overflow an int, and a wrapped difference could make
    // the oldest possible book look new.
    Book().set_uploadbookday(INT32_MIN);
    EXPECT_FALSE(rules.CheckIfThisMonthBookAtNewBookRank());
    EXPECT_FALSE(rules.CheckIfLastMontBookAtNewBookRank());
}

TEST_F(BookRulesTest, RivalsStayAllMonthAndThenBecomeLastMonths) {
    const auto names = [this](bool thisMonth) {
        std::vector<std::string> all;
        for (const auto& row : rules.GetNewBookRankData(site, thisMonth)) all.push_back(row.bookName);
        for (const auto& row : rules.GetMoonCardRankData(site, thisMonth)) all.push_back(row.bookName);
        return all;
    };
    const auto january = names(true);
    EXPECT_EQ(january.size(), 42U);
    // Asking again within the month must return the same rivals, not draw new ones.
    EXPECT_EQ(names(true), january);
    // The clock skips a month, yet the January lists are still what the rules return as last
    // month's.
    Main::Moon = 3;
    EXPECT_NE(names(true), january);
    EXPECT_EQ(names(false), january);
    EXPECT_GT(rules.GetMoonCardRankData(site, true).back().count, 0);
}

TEST_F(BookRulesTest, ATieWithARivalGoesToThePlayerAndFinishedBooksDropOutBelowTwenty) {
    const auto rivals = rules.GetMoonCardRankData(site, true);
    TheUpdateingBookItem& serial = BlankSerial();
    serial.Sign2 = SignStage::kSigned;
    Book().set_curmooncard(rivals[2].count);
    // Index 2 is the third place. Equal tickets put the player there, ahead of the rival, who
    // moves down to fourth.
    EXPECT_EQ(rules.RoleMoonCardRank(), 3);

    // A tie with index 20 means place 21, just past the twentieth, so the finished book drops out
    // once the ranking has been read.
    Book().set_curmooncard(rivals[20].count);
    rules.SaveFinishBook(serial);
    TheUpdatingBook::Uploading = false;
    EXPECT_EQ(rules.GetMoonCardRankData(site, true).size(), 22U);
    EXPECT_EQ(Book().bookrankdata().finishbookthismonthmooncardbookdata_size(), 0);
}

// Between books the finished ones win nothing, whatever their place; with a serial on any site they do.
TEST_F(BookRulesTest, AFinishedBookIsHonouredForItsTicketPlaceOnlyWhileASerialRuns) {
    constexpr int otherSite = 10002;
    const auto rivals = rules.GetMoonCardRankData(site, true);
    auto& history = *Record().mutable_recorddata()->add_netrecorddata();
    history.set_netsettingid(site);
    struct Case {
        bool serialRuns;
        int tickets;
        std::vector<std::string> lines;
        int firstPrizes;
    };
    const std::string firstPlace = "作品获得豆芽小站1月份月票榜第1名";
    // The middle case ties with the rival at index 10 and so takes place 11, which earns neither a
    // line nor a prize. The other two differ only in whether a serial is running.
    for (const auto& [serialRuns, tickets, lines, firstPrizes] :
         {Case{true, 1'000'000, {"作品完结", firstPlace}, 1}, Case{true, rivals[10].count, {"作品完结"}, 0},
          Case{false, 1'000'000, {"作品完结"}, 0}}) {
        Book().mutable_bookrankdata()->clear_finishbookthismonthmooncardbookdata();
        TheUpdateingBookItem& serial = BlankSerial();
        serial.Sign2 = SignStage::kSigned;
        Book().set_curmooncard(tickets);
        rules.SaveFinishBook(serial);
        // The id has to be taken now, because BlankSerial below puts a new book in place of this
        // one.
        const std::uint64_t finished = Book().bookonlyid();
        TheUpdatingBook::Uploading = false;
        rules.ClearCurNetId();
        if (serialRuns) {
            BlankSerial();
            // The new serial runs on a different site from the finished book, and the honour is
            // still given.
            rules.SetCurNetSettingId(otherSite);
        }
        // The site's record lives on from case to case, so prizes are compared as a difference.
        const int prizesBefore = history.firstpricenum();

        rules.Honour(HonourType::MoonCardRank, finished);
        const auto* book = RoleDataModel::Instance().GetFinishBookDataByBookOnlyId(finished);
        ASSERT_NE(book, nullptr);
        EXPECT_THAT(book->bookhonourdata().content(), testing::ElementsAreArray(lines)) << serialRuns << tickets;
        EXPECT_EQ(history.firstpricenum() - prizesBefore, firstPrizes) << serialRuns << tickets;
    }
}

// The hours without a chapter, the printed volumes and a site's first prizes come from the save, so any of them may
// already stand at the end of its range when the game adds to it.
TEST_F(BookRulesTest, BookCountersAtTheEndOfTheirRangeStayThere) {
    constexpr int most = std::numeric_limits<int>::max();
    TheUpdateingBookItem& serial = BlankSerial();
    serial.Sign2 = SignStage::kSigned;
    Book().set_curmooncard(1'000'000);
    auto& history = *Record().mutable_recorddata()->add_netrecorddata();
    history.set_netsettingid(site);
    Book().set_timefromlastupdate(most);
    Book().set_chubannum(most);
    history.set_firstpricenum(most);

    rules.SetTimeFromUpdate();
    RoleDataModel::Instance().AddChuBanNum();
    // Without a book id the honour goes to the current book. A million tickets bring it first
    // place, so the site's full prize counter is asked to grow.
    rules.Honour(HonourType::MoonCardRank);
    EXPECT_EQ(Book().timefromlastupdate(), most);
    // A wrapped counter would be negative, below every limit, and would no longer count as a long
    // delay.
    EXPECT_EQ(rules.GetUpdateStatusByTimeFromUpdate(), UpdateStatus::OnBigUrge);
    EXPECT_EQ(Book().chubannum(), most);
    EXPECT_THAT(Book().bookhonourdata().content(), ElementsAre(EndsWith("月票榜第1名")));
    EXPECT_EQ(history.firstpricenum(), most);
}

TEST_F(BookRulesTest, MilestonesAreRecordedOnceAndOneAtATime) {
    TheUpdateingBookItem& serial = BlankSerial();
    // One call records at most one milestone: 12 readers pass 10, the first 5000 records 100, the
    // second 1000, and the third finds nothing left to add.
    for (const int readers : {5, 12, 5000, 5000, 5000}) {
        serial.SetUsers(readers);
        rules.Honour(HonourType::RepeatKanGuo);
    }
    // The line for 50 chapters appears once, although Honour is called four times with a growing
    // count.
    for (const int chapter : {24, 25, 26, 200}) {
        serial.Chapter = chapter;
        rules.Honour(HonourType::RepeatChapterNum);
    }
    EXPECT_THAT(Book().bookhonourdata().content(), ElementsAre("累计有10人看过你的小说", "累计有100人看过你的小说",
                                                               "累计有1000人看过你的小说", "作品章节数突破50,均订为0"));
}

TEST_F(BookRulesTest, RefundsRoundUpExactlyAndReachTheFiledRecords) {
    rules.SaveFinishBook(BlankSerial());
    const TheUpdateingBookItem& sequel = BlankSerial();
    rules.SetXuZuoStatus(0);
    for (int i = 0; i < 12; ++i) rules.SetLightPerChapter(10);
    // Ten chapters at 10 each make 100, and 15 agrees with 15 percent of it. The two oldest
    // chapters are left out, and rounding up must not turn an exact 15 into 16.
    EXPECT_EQ(rules.ReturnLightRecent10Chapter().awardCount, 15U);

    rules.SetLightPerChapter(1);
    rules.SaveFinishBook(sequel);
    RoleData::FinishBookData copy = Book().finishbookdatalist(1);
    // The whole book used 12 * 10 + 1 = 121. Fifteen percent is 18.15, which rounds up to 19.
    EXPECT_EQ(rules.ReturnLightWhenFinishBook(copy, true), 19);
    EXPECT_EQ(Book().finishbookdatalist(1).lightconsumetotal(), 121);
    // The sequel's total stands in two records, its own and the sequel entry under the first book,
    // and both must agree.
    EXPECT_EQ(Book().finishbookdatalist(0).xuzuobook(0).lightconsumetotal(), 121);
}

TEST_F(BookRulesTest, OnlyAReadyMadeCastGetsChapterTexts) {
    ThemeNovelSetting novel;
    novel.volume_2 = "六|\n七\n换行\n";
    novel.extraChpters = "番外";
    novel.finalChapter = "终";
    RoleData::ThemeNovelData& story = *Book().mutable_curthemenoveldata();
    story.set_themenovelsettingjson(TableRow::ToJson(novel));
    story.add_allcharacterdata();
    TheUpdateingBookItem& serial = BlankSerial();
    serial.Chapter = 52;

    const auto texts = rules.GetFinishBookDataByCurBook(serial).novelcontents();
    ASSERT_EQ(texts.size(), 52);
    EXPECT_EQ(texts[0], "");
    // Each text covers two chapters, so index 6 is chapters 13 and 14. The bar in volume_2 parts
    // one text from the next; the line break after it is dropped, and each paragraph is indented
    // below the title.
    EXPECT_EQ(texts[6], "第十三、十四章\n\n　　七\n　　换行");
    // The last two texts of the 52 close with the extra chapter and the final chapter.
    EXPECT_THAT(texts[50], EndsWith("番外"));
    EXPECT_THAT(texts[51], EndsWith("终"));

    // With a cast of the player's own, the same novel data yields no texts, though the story data
    // is still filed with the book.
    story.set_isselfcust(true);
    const RoleData::FinishBookData selfMade = rules.GetFinishBookDataByCurBook(serial);
    EXPECT_TRUE(selfMade.curthemenoveldata().isselfcust());
    EXPECT_EQ(selfMade.novelcontents_size(), 0);
}

TEST_F(BookRulesTest, NeitherStrategyNorStageLinesReachTheNextBook) {
    Book().add_strategyidlist(5);
    Book().mutable_curthemenoveldata()->add_stagelines();
    rules.ClearCelveChapter();
    rules.ClearNovelData();
    EXPECT_EQ(Book().strategyidlist_size(), 0);
    EXPECT_EQ(Book().curthemenoveldata().stagelines_size(), 0);
}

TEST_F(BookRulesTest, ThemeCardsAreSharedBetweenTheBooksThemeAndAnother) {
    const FitSetting& theme = *DataTable::FindRarityFitList(1).front();
    BlankSerial().ThemeId = std::stoi(theme.id);
    const auto awards = rules.GetThemeRewardDataByBookNetId(site, 1, RewardSituation::OnFinishBook);  // 12 ordinary.
    ASSERT_GE(awards.size(), 2U);
    // The book's own theme comes first, and the twelve cards are split evenly with one other
    // theme.
    EXPECT_EQ(awards[0].awardId, std::stoi(theme.itemId));
    EXPECT_NE(awards[1].awardId, awards[0].awardId);
    EXPECT_EQ(awards[0].awardCount, 6U);
    EXPECT_EQ(awards[1].awardCount, 6U);
}

TEST_F(BookRulesTest, TheMailboxKeepsTheLastFortyLetters) {
    // This adds 41 letters, from "0" to "40", so the oldest is dropped and "1" moves to the front.
    for (int i = 0; i <= 40; ++i) rules.AddLetter({}, std::to_string(i), -1);
    EXPECT_EQ(Book().letterdata(0).belong(), "1");
    EXPECT_EQ(rules.AvailableLetterCount(), 40);
    rules.AbandonAllLetter();
    EXPECT_EQ(rules.AvailableLetterCount(), 0);
}

}  // namespace
