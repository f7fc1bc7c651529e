/*
 * Tests the readers' comments as plain functions, then the book's card, its windows and the
 * milestone overview inside a running serial. The plain tests bring their own lists and figures.
 * The others write figures straight into the book, have the card or a window show them, and read
 * the result from the scene, so a figure has to be set before the call or tap that shows it.
 */
#include "flow/saves/ArchiveMgr.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "writing/card/ReaderComments.h"
#include "writing/card/UploadingShow.h"
#include "writing/income/ShouruList.h"
#include "writing/serial/SerialTest.h"

namespace {

// Each list holds its name and position, so a pick shows where it came from.
ReaderComments::Lists Numbered() {
    ReaderComments::Lists lists;
    const auto fill = [](std::vector<std::string>& list, const std::string& name, int count) {
        for (int i = 0; i < count; ++i) list.push_back(name + std::to_string(i));
    };
    // Every list has at least five entries, so a fixed pick of 3 is in range for all. Fitness and
    // LightGood end at 5, which puts a fit of 6 past both.
    fill(lists.FansGood, "好", 5);
    fill(lists.FansBad, "差", 5);
    fill(lists.Fitness, "配", 6);
    fill(lists.UploadSpeedBad, "速", 5);
    fill(lists.JichuGood, "基", 7);
    fill(lists.LightGood, "灵", 6);
    fill(lists.ChapterGood, "长", 5);
    fill(lists.ChapterBad, "短", 5);
    return lists;
}

std::string TextAt(const char* path) {
    return engine::Text(Scene::Find(path)).Get();
}

}  // namespace

TEST(ReaderComments, LinesFollowTheBooksFigures) {
    struct Case {
        double fit, score, days;
        int chapter;
        std::vector<std::string> lines;
    };
    const ReaderComments::Lists lists = Numbered();
    // The expected lines fit these sums. The fit counts by its whole part: 2.9 gives entry 2. The
    // score gives its whole part less four, held between 0 and 6: 3.5 gives 0, 7.9 gives 3 and 12
    // gives 6. The days count down from 4: 0 gives 4, 2.7 gives 2 and 9 gives 0. Chapter 10 draws
    // a 短 line, 20 neither, 26 and 30 a 长 one.
    for (const Case& c : {
             Case{2.9, 3.5, 0, 10, {"@墨白好3", "差3", "#都市/重生#配2", "基0", "灵2", "速4", "短3"}},
             Case{5, 7.9, 2.7, 20, {"@墨白好3", "差3", "#都市/重生#配5", "基3", "灵5", "速2"}},
             Case{0, 12, 9, 30, {"@墨白好3", "差3", "#都市/重生#配0", "基6", "灵0", "速0", "长3"}},
             Case{6, 6, 1, 26, {"@墨白好3", "差3", "基2", "速3", "长3"}},  // No line for a fit past the lists.
         }) {
        const ReaderComments::Book book{"墨白", "都市", "重生", c.fit, c.score, c.days, c.chapter};
        // The picker that would vary the choice always answers 3, so lines that hang on no figure
        // show entry 3.
        EXPECT_EQ(ReaderComments::Pick(lists, book, [] { return 3; }), c.lines) << c.chapter;
    }
}

TEST(ReaderComments, TheFirstLineHasTheMostReadersAndTheLastNone) {
    std::vector<std::int64_t> agreeing;
    for (int line = 0; line < 7; ++line) agreeing.push_back(ReaderComments::Agreeing(line, 7, 700));
    EXPECT_EQ(agreeing, (std::vector<std::int64_t>{600, 500, 400, 300, 200, 100, 0}));
}

class Card : public SerialTest {
protected:
    static void Show() {
        UploadingShow::S->CreatUpload();
        Player::Step();
    }
};

TEST_F(Card, ANewSerialWaitsForItsScoreAndRank) {
    // With these two figures the card shows words in place of numbers.
    Book().Rank = 999;
    Book().Getscoer = 0;
    Show();
    EXPECT_EQ(UploadingShow::S->BookRank.Get(), "未入榜");
    EXPECT_EQ(UploadingShow::S->BookScore.Get(), "等待评分");
    EXPECT_EQ(UploadingShow::S->BookScore.FontSize(), 25);

    Book().Getscoer = 1;
    // Above the top mark of 10: the card shows the capped score, and the cap is written back to
    // the book too.
    Book().GoalScoer = 10.3;
    Show();
    EXPECT_EQ(UploadingShow::S->BookScore.Get(), "10.0");
    EXPECT_EQ(Book().GoalScoer, 10);
    // One chapter of the record is printed as two, so the card shows twice the number.
    EXPECT_EQ(TextAt("txt_chapterNum"), fmt::format("第{}章", 2 * Book().Chapter));
}

TEST_F(Card, TheHeatKeepsOneDecimalThroughTheBookTabAndAContinuedGame) {
    // Leaves the book's tab and comes back, so that the heat is read after the tab has been opened
    // anew.
    const auto turnToTheBook = [] {
        Player::Tap("btn_roleTag");
        Player::Tap("btn_bookTag");
        return UploadingShow::S->Hot.Get();
    };
    Book().Hot = Book().HotNow = 0;
    EXPECT_EQ(turnToTheBook(), "0.0°");

    Book().Hot = Book().HotNow = 12.345;
    ArchiveMgr::S->QuitAndSave();
    Player::Wait(0.1F);
    Player::Tap("继续游戏");
    // Read before any tab is turned, so the continued game itself must have filled in the heat,
    // with 12.345 cut to one decimal.
    EXPECT_EQ(UploadingShow::S->Hot.Get(), "12.3°");
    ChooseTheStrategyByTaps();  // The next chapter asks for its plan.
    Player::Tap("LightCost(Clone)/Image/btn_confirm");
    EXPECT_EQ(turnToTheBook(), "12.3°");
}

TEST_F(Card, TheShelfSwapsTheRankingAndFavourites) {
    Book().Sign2 = SignStage::kSigned;
    Show();
    EXPECT_TRUE(Scene::Find("btn_moonCardRank"));
    EXPECT_FALSE(Scene::Find("btn_newBookRank"));
    EXPECT_TRUE(Scene::Find("trans_afterSign2"));
    EXPECT_FALSE(Scene::Find("trans_beforeSign2"));

    // The book is still signed here, so censorship has to win over the signing and hide both
    // rankings.
    Game::Instance().censored = true;
    Show();
    EXPECT_FALSE(Scene::Find("btn_moonCardRank"));
    EXPECT_FALSE(Scene::Find("btn_newBookRank"));
}

TEST_F(Card, StrategyRowsCountPrintedChaptersAndSkipEmptySlots) {
    // None and -1 both stand for an empty slot, so four entries make two rows.
    Loop().TypeList = {StrategyFunctionType::None, static_cast<StrategyFunctionType>(-1), StrategyFunctionType::MoYu,
                       StrategyFunctionType::ChaoShuPing};
    // Counted in chapters of the record: 3 left are shown as 6 printed ones.
    Books().set_remaincelvechapter(3);
    UploadingShow::S->InitCelveShow();
    const Node rows = Scene::Find("trans_grid_strategies");
    ASSERT_EQ(rows.ChildCount(), 2);
    EXPECT_EQ(engine::Text(rows.Child(0).Find("tmp_chapterNumLeft")).Get(), "6");

    Books().set_remaincelvechapter(1);
    UploadingShow::S->RefreshCelveShow();
    EXPECT_EQ(engine::Text(rows.Child(1).Find("tmp_chapterNumLeft")).Get(), "2");
    // With no chapters left the rows themselves go, rather than showing a zero.
    Books().set_remaincelvechapter(0);
    UploadingShow::S->RefreshCelveShow();
    EXPECT_EQ(Scene::Find("trans_grid_strategies").ChildCount(), 0);
}

TEST_F(Card, TheCommentsWindowStopsTimeUntilItCloses) {
    // Chapter 20 draws no line about chapter length, which leaves six lines. With 600 users they
    // go down in steps of 100, from 500 on the first to 0 on the last.
    Book().Chapter = 20;
    Book().SetUsers(600);
    Player::Tap("btn_comments");
    const Node grid = Scene::Find("UploadingInfoShow(Clone)/UploadBack/CommentMask/mask/grid");
    ASSERT_EQ(grid.ChildCount(), 6);
    EXPECT_EQ(engine::Text(grid.Child(0).Find("People")).Get(), "500");
    EXPECT_EQ(engine::Text(grid.Child(5).Find("People")).Get(), "0");
    Player::Step();
    EXPECT_FALSE(Main::TimeFlow);

    Player::Tap("btn_close");
    Player::Step();
    EXPECT_FALSE(Scene::Find("UploadingInfoShow(Clone)"));
    EXPECT_TRUE(UploadingShow::S->ComText.empty());
    EXPECT_TRUE(Main::TimeFlow);
}

class MilestoneOverview : public SerialTest {};

TEST_F(MilestoneOverview, TheFinishingRewardWaitsForMoreThanFiftyChapters) {
    Book().Sign1 = SignStage::kSigned;
    // The two sides of the limit: 50 chapters are not enough, 51 are.
    for (const auto& [chapter, reached] : {std::pair{50, false}, std::pair{51, true}}) {
        Book().Chapter = chapter;
        EXPECT_EQ(ShouruList::Reached(Book())[ShouruList::kRewardRow], reached) << chapter;
        EXPECT_EQ(ShouruList::Reached(Book())[0], true);
    }
    // The chapter is still 51 from the loop, yet with the contract only offered no row counts as
    // reached, not even the reward.
    Book().Sign1 = SignStage::kOffered;
    EXPECT_EQ(ShouruList::Reached(Book()), (std::array<bool, 6>{}));
}

TEST_F(MilestoneOverview, TheOverviewMarksWhatIsReachedAndLeadsToTheFinish) {
    Book().Chapter = 37;
    Book().Sign1 = Book().Sign3 = SignStage::kSigned;
    // A stage that is only showing counts as reached too: three stages are set, and three rows
    // below are marked.
    Book().Sign5 = SignStage::kShowing;
    Player::Tap("btn_createNew");
    Player::Expect("当前章节数: 74章");
    EXPECT_FALSE(Books().finishshourutjchecked());
    for (const auto& [row, reached] :
         {std::pair{"OnQianyueBG", true}, std::pair{"OnShangjiaBG", false}, std::pair{"OnRewardBG", false},
          std::pair{"OnSaleBG", true}, std::pair{"OnTvBG", false}, std::pair{"OnMovieBG", true}}) {
        // Each row shows either the mark or the text, never both.
        EXPECT_EQ(bool(Scene::Find(std::string(row) + "/CompletedImg")), reached) << row;
        EXPECT_EQ(bool(Scene::Find(std::string(row) + "/Text")), !reached) << row;
    }
    Player::Tap("完结本书");
    Player::Until("确定要完结吗？", 3);
    Player::Tap("确定");
    // The end is set one chapter past the current one, 37.
    EXPECT_EQ(Book().End, 38);
    EXPECT_FALSE(Scene::Find("ShouruTJ(Clone)"));

    // Opening the window at chapter 37 left the checked flag unset; past fifty chapters it must be
    // set by the time the window is closed.
    Book().Chapter = 51;
    Player::Tap("btn_createNew");
    Player::Tap("Close");
    EXPECT_TRUE(Books().finishshourutjchecked());
    EXPECT_FALSE(Scene::Find("ShouruTJ(Clone)"));
}

TEST_F(Card, TheCoverAndTheRankOpenTheirWindows) {
    Show();
    Player::Tap("btn_openBookContent");
    EXPECT_TRUE(Scene::Find("BookPanel"));
    Player::Tap("BookPanel/trans_content/btn_close");
    // This button needs a book that has not signed its second contract: once that is signed,
    // btn_moonCardRank takes its place.
    Player::Tap("btn_newBookRank");
    EXPECT_TRUE(Scene::Find("CellPhonePanel"));
}
