/*
 * Runs chapters of a serial hour by hour and checks what finishing one does to readers, income,
 * score, rank and the offers made to the writer. Begin starts a chapter under way, and
 * Loop().Updating then plays one hour, given the new hour and the one before it. Other tests let a
 * helper write whole chapters and compare the totals with sums worked out by hand. Demand rewrites
 * the conditions for an offer, so that the milestone tests know exactly where the limits lie.
 */
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/Milestones.h"
#include "writing/serial/SerialTest.h"

class Chapter : public SerialTest {
protected:
    static void Begin(int thinkingHours) {
        // Zero words means a chapter in progress, as distinct from kNoChapterInProgress.
        Book().NowZiShu = 0;
        Book().Getscoer = 1;
        Books().set_curgousitime(thinkingHours);
        Loop().CreatConfirm();
    }

    // On this site, from that chapter on, with a score of 6 and half the site's readers.
    static void Demand(int milestone, int chapter) {
        SignConditionSetting& row = Editable(DataTable::FindSignConditionSetting(milestone));
        row.netId = std::to_string(siteId);
        row.chapterNum = std::to_string(chapter);
        row.GoalScore = "6";
        row.kanGuo = "50";
    }
};

TEST_F(Chapter, ThinksFirstThenWritesAndSkipsTheHourAfterMidnight) {
    const int speed = Role::CurSpeed();
    // Two hours of writing leave the chapter one word short, so it takes a third to end it.
    Loop().Zishu[siteId] = 2 * speed + 1;
    Begin(3);
    for (int hour = 0; hour < 3; ++hour) Loop().Updating(10, 9);
    EXPECT_EQ(Book().NowZiShu, 0);

    // One of these three hours adds no words, so the count stops at 2 × speed and the chapter
    // stays open.
    Loop().Updating(10, 9);
    Loop().Updating(0, 23);
    Loop().Updating(1, 0);
    EXPECT_EQ(Book().NowZiShu, 2 * speed);

    Loop().Updating(2, 1);
    EXPECT_EQ(Book().Chapter, 2);
    EXPECT_FALSE(TheUpdatingBook::UpWriting);
    Player::Until("更新完成，是否写下一章？", 1);
}

TEST_F(Chapter, TheButtonPausesItAndMorningResumesWhatSleepCutShort) {
    // Far more words than the hours below can write, so the chapter cannot end and only the button
    // or sleep stops it.
    Loop().Zishu[siteId] = 1'000'000;
    Begin(0);
    Player::Tap("btn_Draft");
    EXPECT_FALSE(TheUpdatingBook::UpWriting);
    Player::Tap("btn_Draft");
    EXPECT_TRUE(TheUpdatingBook::UpWriting);

    // Starting an hour before bedtime, two hours run past it, and twelve more reach the morning.
    Main::S->SetTime(Main::S->RoleSleepTime - 1);
    Setups::PassHours(2);
    EXPECT_FALSE(TheUpdatingBook::UpWriting);
    const int written = Book().NowZiShu;
    Setups::PassHours(12);
    EXPECT_TRUE(TheUpdatingBook::UpWriting);
    EXPECT_GT(Book().NowZiShu, written);
}

TEST_F(Chapter, EndsAsWorkedOutByHand) {
    Book().Sign1 = SignStage::kSigned;
    Book().SetUsers(60'000);
    // Not zero, so that the reset when the chapter ends can be seen.
    Book().Updateday = 3;
    const int64_t money = Main::Money();
    const double fans = Role::Fans;

    Setups::WriteChapters(1, LightChooseType::Much);

    EXPECT_EQ(Main::Money() - money, 100);
    EXPECT_EQ(Book().Shourus[IncomeSlot::kContract], 100);
    EXPECT_EQ(Book().Users(), 60'400);    // 2000 × 0.2 for a score between 6 and 7
    EXPECT_EQ(Books().shoucang(), 7550);  // an eighth of the readers
    EXPECT_EQ(Role::Fans - fans, 6.25);   // 400 × 0.5 × 0.125 × 0.5, halved off the shelf
    EXPECT_EQ(Loop().Needscoer, 12.5);    // 10 + 2 × 5 × 2 chapters × 0.125
    EXPECT_NEAR(Book().Scoer(), 6.9, 1e-6);
    // The new score of 6.9 is not what the rank goes by yet.
    EXPECT_EQ(Book().Rank, 35);  // by the public score, still 6.5
    EXPECT_EQ(Book().Updateday, 0);
}

TEST_F(Chapter, TheFirstOnTheShelfTurnsFavouritesIntoSubscribers) {
    Book().Sign1 = Book().Sign2 = SignStage::kSigned;
    Book().SetUsers(100'000);
    Books().set_curtotalpay(400);

    // 400 × 0.75 stay and half of them are inherited; 6.5 × 12500 × 0.08 falls just short of 6500.
    Setups::WriteChapters(1);
    EXPECT_EQ(Books().curtotalpay(), 150 + 6499);
    // 6649 × 1.5 = 9973.5, and the half is dropped.
    EXPECT_EQ(Book().Shourus[IncomeSlot::kSubscription], 9973);  // 1.5 a subscriber

    // The site is exhausted, so from now on they only leave.
    Setups::WriteChapters(1);
    // A quarter leaves: 6649 × 0.25 = 1662.25, cut to 1662. The record for one chapter stays with
    // the chapter before.
    EXPECT_EQ(Books().curtotalpay(), 6649 - 1662);
    EXPECT_EQ(Books().higheastpayperchapter(), 9973);
}

TEST_F(Chapter, TheScoreIsCappedUnlessAStrategyLiftsTheCapWhileItLasts) {
    // Close enough to the cap that one chapter would pass it.
    SetScore(8.4);
    Setups::WriteChapters(1, LightChooseType::Much);
    EXPECT_EQ(Book().Scoer(), 8.5);

    Loop().TypeList = {StrategyFunctionType::ShenLaiZhiBi};
    Books().add_strategyidlist(static_cast<int>(StrategyFunctionType::ShenLaiZhiBi));
    // Five chapters are left and five are written, so the strategy must be gone afterwards from
    // both the running list and the saved one.
    Books().set_remaincelvechapter(5);
    Setups::WriteChapters(5, LightChooseType::Much);
    EXPECT_EQ(Book().Scoer(), 10);
    EXPECT_TRUE(Loop().TypeList.empty());
    EXPECT_TRUE(Books().strategyidlist().empty());
}

TEST_F(Chapter, EachOfferWaitsForTheSignatureBeforeIt) {
    for (int id = Milestones::kContract; id <= Milestones::kMovie; ++id) Demand(id, 1);
    // The score is far below the 6 asked for, so the offers rest on the readers, just over half of
    // the site's.
    Book().Getscoer = 1;
    Book().SetUsers(50'001);
    const std::array stages{&Book().Sign1, &Book().Sign2, &Book().Sign3, &Book().Sign4, &Book().Sign5};
    for (size_t next = 0; next < stages.size(); ++next) {
        Milestones::Check(Book());
        // A stage may not be offered while the one before it is unsigned, even though its own
        // conditions are met.
        for (size_t i = next; i < stages.size(); ++i) {
            EXPECT_EQ(*stages[i], i == next ? SignStage::kOffered : SignStage::kNone) << next << ' ' << i;
        }
        *stages[next] = SignStage::kSigned;
    }
}

TEST_F(Chapter, ReadersAloneEarnAContractButAFilmNeedsMoreAndAFreeCinema) {
    Demand(Milestones::kContract, 6);
    Demand(Milestones::kMovie, 1);
    std::string reminder;
    EventCenter::AddListener<EventDef::PushTipOnCreateNewBtn>(Scene::Life(), [&](auto text) { reminder = text; });
    Book().Getscoer = 1;
    Book().Sign4 = SignStage::kSigned;
    // Exactly half of the readers: enough for the contract, but one too few for the film.
    Book().SetUsers(50'000);

    Milestones::Check(Book());
    // The chapters to go are printed ones: from chapter 1 to 6 is five, which makes ten.
    EXPECT_EQ(reminder, "距离满足签约条件还要更新10章，请注意将作品评分提升到6分以上");
    EXPECT_EQ(Book().Sign1, SignStage::kOffered);
    EXPECT_EQ(Book().Sign5, SignStage::kNone);

    Book().SetUsers(60'000);
    Books().mutable_moviedata()->set_isshowing(true);
    Milestones::Check(Book());
    EXPECT_EQ(Book().Sign5, SignStage::kNone);
}

TEST_F(Chapter, OnlyWholeNewReadersAreAnnounced) {
    std::vector<int> announced;
    EventCenter::AddListener<EventDef::ShowTestDingYue>(Scene::Life(),
                                                        [&](auto gained) { announced.push_back(gained); });
    Book().SetUsers(100);
    // Drops what the first jump to 100 may have announced.
    announced.clear();
    // 0.4 new readers are no whole one, 1.6 more announce 1, and a loss or no change announces
    // nothing.
    for (const double readers : {100.4, 102.0, 101.0, 101.0}) Book().SetUsers(readers);
    EXPECT_EQ(announced, std::vector{1});
    EXPECT_EQ(Book().Users(), 101);
}

TEST_F(Chapter, WithoutTheQuestionTheNextChapterIsChosenAtOnceUnlessTimeStandsStill) {
    RoleDataModel::Instance().GetPublicData().mutable_publicsetting()->set_dontmentiononbookupgrade(true);
    Loop().TypeList = {StrategyFunctionType::MoYu};
    // A strategy with chapters left keeps the strategy choice from coming up before the
    // inspiration window.
    Books().set_remaincelvechapter(5);
    Loop().Zishu[siteId] = 1;
    for (const bool timeStopped : {true, false}) {
        // The hold on time ends with this owner, so the second round runs with time flowing.
        const Owner dialog;
        if (timeStopped) PanelMgr::Instance().BlockTimeFlowWhile(&dialog);
        Begin(0);
        Loop().Updating(10, 9);
        Player::Wait(0.5F);
        EXPECT_EQ(bool(Scene::Find("LightCost(Clone)")), !timeStopped);
        EXPECT_FALSE(Player::Sees("更新完成，是否写下一章？"));
    }
}
