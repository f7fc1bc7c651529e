/*
 * Plays the activities window by taps, as a player would, and checks what outings, jobs and
 * studies cost and bring. Each test starts a role, sets its energy, fans or record directly, opens
 * a tab from the main screen, starts an entry and lets the progress screen run until its gains can
 * be taken. Money, energy and skills are then compared with the values before. The role, the
 * record and the window are reached through shared instances, so a test has to set up a role
 * before it reads or changes them. The window also has to be closed before it is opened from the
 * main screen again.
 */
#include <algorithm>

#include "config/DataTable.h"
#include "engine/core/WallClock.h"
#include "home/HomeSteps.h"
#include "home/activities/Jobtoggle.h"
#include "home/activities/LightandStudy.h"
#include "platform/ads/ADController.h"
#include "platform/ads/ADRewardType.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/util/CommonUtil.h"

using namespace HomeSteps;

namespace {

// Begins at the main screen's button. With the window already open, tests tap the tab alone to
// switch.
void OpenTab(const std::string& tab) {
    Player::Tap("btn_active");
    Player::Tap(tab);
}

// Costs and gains are booked by the time the button shows, so a test may check them before the
// tap; the tap takes the progress screen away.
void RunToTheEnd() {
    Player::Until("收下了");
    Player::Tap("收下了");
}

// Checks a refusal: the toast comes, no progress screen opens, and neither money nor energy moves.
// Unlike ExpectRefusal it does not wait for its toast to go, so it waits beforehand; otherwise the
// toast of an earlier call could pass for this one where both have the same words.
void ExpectToast(const std::string& button, const std::string& toast) {
    Player::Wait(3);
    const std::int64_t money = Main::Money();
    const int energy = Role::Enegy();
    Player::Tap(button);
    Player::Until(toast, 1);
    EXPECT_FALSE(Scene::Find("Working(Clone)"));
    EXPECT_EQ(Main::Money(), money);
    EXPECT_EQ(Role::Enegy(), energy);
}

// A writer with 1,000 money and the fans that open the stream, which the lock's fading no longer covers.
void ChooseTheStream() {
    Setups::StartRole({.money = 1'000});
    // Pay for a stream is a share of the fans: 8 per cent of 5,000 is the 400 that the sums in the
    // tests below count on.
    Role::Fans = 5'000;
    Role::SetEnegy(100);
    OpenTab("btn_job");
    Player::Wait(1.5F);
    Player::Tap("码字直播");
}

// Reads the record afresh at each call, so a value taken before a study can be compared with one
// taken after. Index 0 is raised by 人物观察课 and index 1 by 爆款拆书课.
int Target(int skill) {
    return Record().propertydata().fakeskill(skill);
}

TEST(Activities, AnOutingCostsEnergyAndBringsInspiration) {
    Setups::StartRole({.money = 1'000});
    Role::SetEnegy(80);
    Role::SetLight(0);
    OpenTab("btn_light");
    Player::Tap("躺平刷手机");
    Player::Tap("btn_start");
    Player::Until("收下了");
    EXPECT_EQ(Role::Enegy(), 70);
    // The gain is drawn at random, so only its range can be checked; it is counted from the zero
    // set above.
    EXPECT_GE(Role::Light(), 7);
    EXPECT_LE(Role::Light(), 13);
    EXPECT_EQ(Main::Money(), 1'000);
    Player::Tap("收下了");
    EXPECT_FALSE(Scene::Find("Working(Clone)"));
    EXPECT_TRUE(LightandStudy::S->IsOpen());

    // Ten is exactly what the outing took above, and it is still refused: a start must leave some
    // energy over.
    Role::SetEnegy(10);
    ExpectToast("btn_start", "金钱或体力不够");
}

TEST(Activities, TheRunningSceneDrawsTheWriterOfTheRolesGender) {
    // Outing, job, study: each scene reads its writer from the flag the code shows for a woman.
    for (const int gender : {0, 1}) {
        for (const auto& [tab, entry] :
             {std::pair{"btn_light", "躺平刷手机"}, {"btn_job", "接广告"}, {"btn_study", ""}}) {
            SCOPED_TRACE(std::string(tab) + " for gender " + std::to_string(gender));
            // Gender is chosen when a role starts, so each round needs a new role. The fans and
            // readers set below open the entries that would otherwise be locked.
            Setups::StartRole({.gender = gender, .money = 20'000});
            Role::Fans = 25'000;
            RoleDataModel::Instance().GetBookData().set_higheastkanguo(50'000);
            Role::SetEnegy(90);
            OpenTab(tab);
            Player::Wait(1.5F);
            if (*entry) Player::Tap(entry);
            Player::Tap("btn_start");
            // The flag has to be found for both genders, since for gender 0 the node is there but
            // inactive. A missing node would otherwise look the same as a man.
            const Node flag = Scene::Find("Working(Clone)").Require("trans_anim").Search("female");
            ASSERT_TRUE(flag);
            EXPECT_EQ(flag.IsActive(), gender == 1);
            RunToTheEnd();
            Player::Tap("btn_close");
        }
    }
}

// The encounter is drawn at the start, not when the gains are taken, so the record is read right
// after the tap, without running to the end.
TEST(Activities, AStartChargesAnEncounterAtItsEnergysRatePlusTheLuckBonus) {
    Setups::StartRole();
    Role::SetEnegy(80);
    // Ten energy give 4 per cent, and the bonus the other 96: the roll cannot fail, and spends the bonus.
    Record().mutable_curactivitydata()->set_additionalencounterrate(96);
    OpenTab("btn_light");
    Player::Tap("躺平刷手机");
    Player::Tap("btn_start");
    EXPECT_NE(Record().curactivitydata().rdmencounterid(), 0);
    EXPECT_EQ(Record().curactivitydata().additionalencounterrate(), 0);
}

TEST(Activities, TheEncounterOfAnOutingWaitsOnTheMainScreenForItsBubble) {
    Setups::StartRole();
    Role::SetEnegy(80);
    // Four per cent from the energy and 97 from the bonus make 101, so the encounter is certain
    // here too.
    Record().mutable_curactivitydata()->set_additionalencounterrate(97);
    OpenTab("btn_light");
    Player::Tap("躺平刷手机");
    Player::Tap("btn_start");
    RunToTheEnd();
    const RdmEncounterSetting* encounter =
        DataTable::FindRdmEncounterSetting(Record().curactivitydata().rdmencounterid());
    // Stops the test here when no encounter was drawn, because its content is read below.
    ASSERT_NE(encounter, nullptr);
    Player::Tap("btn_close");
    Player::Wait(4);
    Player::Tap("btn_rdmE");
    // Twelve bytes are four Chinese characters of three bytes each in UTF-8; a length that is not
    // a multiple of three would cut such a text inside a character.
    Player::Expect(encounter->content.substr(0, 12));
}

// From the phone's home screen, and from the end of the outings.
TEST(Activities, ThePhoneGamesAreOneTapAwayFromThePhoneAndFromTheOutings) {
    Setups::StartRole();
    Role::SetEnegy(80);
    // The same round for both ways in: start the game, play until it ends, leave it, and see that
    // its screen is gone. Only the button that leads there differs.
    const auto playOnce = [](const std::string& way) {
        Player::Tap(way);
        Player::Wait(0.5F);
        Player::Tap("btn_play");
        Player::Until("玩够了");
        Player::Tap("玩够了");
        Player::Tap("btn_emptyClose");
        Player::ExpectAbsent("贪吃书虫");
    };
    Player::Tap("btn_openCellPhonePanel");
    playOnce("btn_games");
    OpenTab("btn_light");
    playOnce("btn_playGame");
    // Going to the game from the outings closes the activities window, so it is not waiting behind
    // the game.
    EXPECT_FALSE(LightandStudy::S->IsOpen());
    EXPECT_EQ(Role::Enegy(), 80 - 2 * 10);
}

TEST(Activities, LockedEntriesTakeNoTapsUntilTheirThresholdIsMet) {
    Setups::StartRole();
    OpenTab("btn_light");
    EXPECT_FALSE(Player::CanTap("逛公园"));
    Player::Expect("作品读者达到3000解锁");
    Player::Tap("btn_job");
    EXPECT_FALSE(Player::CanTap("作文辅导"));
    EXPECT_FALSE(Player::CanTap("码字直播"));

    // Each entry has its own threshold: 3,000 readers open the park and 3,000 fans the stream,
    // while 作文辅导 stays locked with both.
    Record().mutable_bookdata()->set_higheastkanguo(3'000);
    Role::Fans = 3'000;
    Player::Tap("btn_light");
    EXPECT_TRUE(Player::CanTap("逛公园"));
    Player::Tap("btn_job");
    Player::Wait(1.5F);
    EXPECT_TRUE(Player::CanTap("码字直播"));
    EXPECT_FALSE(Player::CanTap("作文辅导"));
}

// Three starts a day, ten minutes apart, with a new day at five in the morning. The test moves the
// wall clock itself, as game time has no part in this.
TEST(Activities, AStreamKeepsItsDailyCountAndCooldownByTheWallClock) {
    ChooseTheStream();
    Player::Expect("行动可用，剩余次数：3/3");
    Player::Tap("btn_start");
    RunToTheEnd();
    EXPECT_EQ(Main::Money(), 1'400);
    EXPECT_EQ(Role::Enegy(), 70);
    Player::Expect("解锁下一次");

    // The cooldown is 600 seconds, and some have passed while the job ran and the toast was
    // awaited, so fewer than ten whole minutes are left.
    ExpectToast("btn_start", "行动冷却中，还需：9分");
    engine::WallClock::Advance(600);
    Player::Tap("btn_start");
    RunToTheEnd();
    engine::WallClock::Advance(600);
    Player::Tap("btn_start");
    RunToTheEnd();
    // Three starts at 30 energy leave 10 of the 100. Filling it up makes sure that the next
    // refusal comes from the daily count and not from the energy.
    Role::SetEnegy(100);
    engine::WallClock::Advance(600);
    ExpectToast("btn_start", "该行动的今日次数已用完");
    Player::Expect("今日次数已用完");

    // From half past ten to five to five next morning, then past five.
    engine::WallClock::Advance(18.4 * 3'600);
    ExpectToast("btn_start", "该行动的今日次数已用完");
    engine::WallClock::Advance(3'600);
    Player::Tap("btn_start");
    RunToTheEnd();
    // The first start made 1,400; the second, the third and the one after five o'clock add 400
    // each.
    EXPECT_EQ(Main::Money(), 1'400 + 3 * 400);
}

// The record may hold any 64-bit time. The largest must show a wait and the smallest none, without
// the subtraction running over. One start is spent first, hence the 2/3.
TEST(Activities, ALastStartAtEitherEndOfTimeShowsAWaitThatStopsThere) {
    ChooseTheStream();
    Player::Tap("btn_start");
    RunToTheEnd();
    const int stream = CommonUtil::ToInt32(DataTable::FindActivitySettingByName("码字直播")->id);
    for (const auto& [lastStart, shown] :
         {std::pair{INT64_MAX, "解锁下一次"}, std::pair{INT64_MIN, "行动可用，剩余次数：2/3"}}) {
        RoleDataModel::Instance().FindActivityTimeDataById(stream)->set_lastusedsecondtime(lastStart);
        // The window is closed and opened again so that its line is worked out from the changed
        // record.
        Player::Tap("btn_close");
        OpenTab("btn_job");
        Player::Wait(1.5F);
        Player::Expect(shown);
    }
}

TEST(Activities, AJobLockedAgainIsNotChosenAgain) {
    ChooseTheStream();
    Player::Tap("btn_close");
    // A bad end or an advertisement costs fans, and the stream locks again.
    Role::Fans = 1'000;
    // Passing -1 reopens the window on the tab it showed last. The stream was the choice there,
    // but it is locked now, so the start has to fall to another entry.
    LightandStudy::S->CreatLAS(-1);
    Player::Wait(0.5F);
    Player::Tap("btn_start");
    RunToTheEnd();
    EXPECT_EQ(Role::Enegy(), 100 - 20);  // The magazine's energy, not the stream's.
}

TEST(Activities, AVideoTriplesAJobsPayAndAlwaysBringsThemeCards) {
    Setups::StartRole({.money = 1'000});
    Role::SetEnegy(100);
    OpenTab("btn_job");
    Player::Tap("杂志投稿");
    Player::Tap("btn_AD");
    Setups::WatchVideo();
    Player::Until("收下了");
    const std::int64_t pay = Main::Money() - 1'000;
    // Tripled pay is a multiple of three whatever was drawn, and 84 is the lowest draw, so the
    // least possible is 252.
    EXPECT_EQ(pay % 3, 0);
    EXPECT_GE(pay, 3 * 84);
    EXPECT_EQ(Role::Enegy(), 80);
    const auto& gains = LightandStudy::S->awardGetList;
    // Item 10001 has no theme, so it does not count as a card; an item with any other id has to be
    // among the gains.
    EXPECT_TRUE(std::ranges::any_of(
        gains, [](const AwardData& gain) { return gain.awardType == AwardType::Item && gain.awardId != 10001; }));
    EXPECT_EQ(LightandStudy::S->Beishu, 1);
}

TEST(Activities, AJobOrAStudyFinishedAfterItsWindowClosedStillPays) {
    ChooseTheStream();
    Player::Tap("btn_start");
    // Closes the window while the progress screen still runs. The pay must not depend on the
    // window being there, and the window must not come back when the gains are taken.
    LightandStudy::S->CloseJAS();
    Player::Until("收下了");
    EXPECT_FALSE(LightandStudy::S->IsOpen());
    EXPECT_EQ(Main::Money(), 1'400);
    Player::Tap("收下了");
    EXPECT_FALSE(Scene::Find("Working(Clone)"));

    const int before = Target(0);
    OpenTab("btn_study");
    Player::Tap("人物观察课");
    Player::Tap("btn_start");
    LightandStudy::S->CloseJAS();
    RunToTheEnd();
    EXPECT_FALSE(LightandStudy::S->IsOpen());
    EXPECT_GT(Target(0), before);
    // The stream's 400 stay and the study takes its 300, so closing the window neither loses the
    // pay nor gives back the cost.
    EXPECT_EQ(Main::Money(), 1'400 - 300);
}

TEST(Activities, AStudyRaisesItsSkillAndAVideoDoublesIt) {
    Setups::StartRole({.money = 2'000});
    Role::SetEnegy(100);
    const int before = Target(0);
    OpenTab("btn_study");
    Player::Tap("人物观察课");
    Player::Tap("btn_start");
    RunToTheEnd();
    // A plain study varies around a base of 4, which gives 2 to 5 after the fraction is dropped.
    EXPECT_GE(Target(0), before + 2);
    EXPECT_LE(Target(0), before + 5);
    EXPECT_EQ(Main::Money(), 1'700);
    EXPECT_EQ(Role::Enegy(), 80);

    const int plain = Target(0);
    Player::Tap("btn_AD");
    Setups::WatchVideo();
    RunToTheEnd();
    // With a video the random factor is left out: 4 times 2 is exactly 8, so the sum can be
    // checked to the point.
    EXPECT_EQ(Target(0), plain + 8);
}

TEST(Activities, AStudyAtItsCapIsRefusedWithoutAVideo) {
    Setups::StartRole();
    // At 550 the study ladder ends and the cost is zero, so money and energy cannot be what
    // refuses the first two taps.
    Record().mutable_propertydata()->set_fakeskill(0, 550);
    OpenTab("btn_study");
    Player::Tap("人物观察课");
    ExpectToast("btn_start", "该技能已达到最大值。");
    ExpectToast("btn_AD", "该技能已达到最大值。");
    // The video button checks the cap before it shows a video, so nobody watches one for nothing.
    EXPECT_FALSE(Scene::Find("VideoCard"));
    // Energy is judged before the cap: even with a cost of zero, a writer at zero energy gets the
    // other toast.
    Role::SetEnegy(0);
    ExpectToast("btn_start", "金钱或体力不够");
}

TEST(Activities, TheWindowReopensOnItsLastTabWithTheSameChoice) {
    Setups::StartRole({.money = 2'000});
    Role::SetEnegy(100);
    OpenTab("btn_study");
    Player::Tap("爆款拆书课");
    Player::Tap("btn_close");
    LightandStudy::S->CreatLAS(-1);
    Player::Wait(0.5F);
    // Read after reopening and before the start. Index 1 rises only if 爆款拆书课 is still the choice,
    // since nothing is tapped in the list again.
    const int before = Target(1);
    Player::Tap("btn_start");
    RunToTheEnd();
    EXPECT_GT(Target(1), before);
}

// Holds on to a row across closing and opening. It has to outlive the closing, and the reopened
// list has to show the very same object instead of a new one.
TEST(Activities, RowsGoBackToTheirPoolBeforeTheWindowGoes) {
    Setups::StartRole();
    OpenTab("btn_light");
    const Ref<Jobtoggle> row = Scene::Find("trans_Grid").Child(0).Get<Jobtoggle>();
    ASSERT_TRUE(row);
    Player::Tap("btn_close");
    Player::Step();
    EXPECT_TRUE(row);
    EXPECT_FALSE(Scene::Find("LAS(Clone)"));
    OpenTab("btn_light");
    EXPECT_EQ(Scene::Find("trans_Grid").Child(0).Get<Jobtoggle>(), row.Get());
}

// A closed window waits hidden, holding no time, and comes back as if new: in front of what opened since, scrolled to
// the top, the parts of other tabs hidden, with its opening effect.
TEST(Activities, AClosedWindowWaitsHiddenAndComesBackAsNew) {
    Setups::StartRole();
    OpenTab("btn_light");
    Player::Wait(0.5F);
    const Node window = Scene::Find("LAS(Clone)");
    const Scroll list = Scene::Find("trans_scroll");
    list.SetProgress(1);
    // Guards the check further down: a list too short to scroll would stand at 0 anyway and prove
    // nothing.
    ASSERT_GT(list.Progress(), 0);
    Player::Tap("btn_close");
    Player::Step();
    EXPECT_TRUE(Main::TimeFlow);

    // Stands for something that opened while the window was hidden. Created last, it lies in front
    // until the window moves to the end of its siblings.
    const Node later = Node::Create("later", Scene::Find("Event2"));
    LightandStudy::S->CreatLAS(0);
    EXPECT_EQ(Scene::Find("LAS(Clone)"), window);
    EXPECT_EQ(window.SiblingIndex(), window.Parent().ChildCount() - 1);
    // Read before any step, while the opening effect has only begun and the content is still
    // smaller than full size.
    EXPECT_LT(window.Require("trans_content").Scale(), 1);
    EXPECT_EQ(list.Progress(), 0);
    // The outings' game button was showing when the window closed, so it has to be hidden for the
    // tab opened now.
    EXPECT_FALSE(Scene::Find("btn_playGame"));
    EXPECT_FALSE(Scene::Find("trans_skill"));
    later.Destroy();
    Player::Step();
    EXPECT_FALSE(Main::TimeFlow);
}

// However often the window opened, a tap starts its entry once; the progress screen is kept too, draws the writer of
// each entry anew and lets time go once its gains are taken.
TEST(Activities, AReopenedWindowStartsItsEntryOnce) {
    Setups::StartRole({.money = 1'000});
    Role::SetEnegy(80);
    OpenTab("btn_light");
    // Two more openings after the first. A tap handler added at each of them would start the entry
    // three times.
    for (int opening = 0; opening < 2; ++opening) {
        Player::Tap("btn_close");
        LightandStudy::S->CreatLAS(-1);
        Player::Wait(0.5F);
    }
    // Ten energy give 4 per cent, and the bonus the other 96: one start spends the bonus, and a second would most
    // likely fail its roll and add to it again.
    Record().mutable_curactivitydata()->set_additionalencounterrate(96);
    Player::Tap("躺平刷手机");
    Player::Tap("btn_start");
    EXPECT_EQ(Record().curactivitydata().additionalencounterrate(), 0);
    const Node working = Scene::Find("Working(Clone)");
    const int parts = working.Require("trans_anim").ChildCount();
    RunToTheEnd();

    Player::Tap("btn_job");
    Player::Tap("杂志投稿");
    Player::Tap("btn_start");
    EXPECT_EQ(Scene::Find("Working(Clone)"), working);
    // One step lets the previous writer leave the scene, so that the count shows whether drawings
    // pile up.
    Player::Step();
    EXPECT_EQ(working.Require("trans_anim").ChildCount(), parts);
    RunToTheEnd();
    // One outing at 10 and one job at 20; a second start of either would take more.
    EXPECT_EQ(Role::Enegy(), 80 - 10 - 20);
    Player::Tap("btn_close");
    Player::Step();
    EXPECT_TRUE(Main::TimeFlow);
}

}  // namespace

// The window's video button, for each kind of entry: a video closed early starts nothing, the kind's coupon starts it
// once without a video, and a whole video starts it once more.
TEST(Activities, EachKindStartsOnceByCouponOnceByVideoAndNotForAVideoClosedEarly) {
    struct Kind {
        const char* tab;
        const char* entry;
        FreeADItemType coupon;
    };
    Setups::StartRole({.money = 100'000});
    for (const Kind& kind :
         {Kind{"btn_job", "杂志投稿", FreeADItemType::Work}, Kind{"btn_study", "人物观察课", FreeADItemType::Study},
          Kind{"btn_light", "躺平刷手机", FreeADItemType::Light}}) {
        SCOPED_TRACE(kind.entry);
        Role::SetEnegy(100);
        OpenTab(kind.tab);
        Player::Wait(1.5F);
        Player::Tap(kind.entry);
        // Read anew in each round, because the video at the end of the round before has used one
        // up.
        const int quota = Prefs::GetInt(ADController::adNumLeftKey);

        Player::Tap("btn_AD");
        Player::Tap("btn_skipVideo");
        Player::Wait(0.5F);
        EXPECT_FALSE(Scene::Find("Working(Clone)"));
        EXPECT_EQ(Role::Enegy(), 100);

        // The coupon's enum value is also its item id. Holding one changes what the same button
        // does: it is spent in place of a video, and the video quota stays as it was.
        ItemManager::Instance().GetItem(static_cast<int>(kind.coupon), 1, false);
        Player::Tap("btn_AD");
        RunToTheEnd();
        EXPECT_EQ(ItemManager::Instance().FindItemCount(static_cast<int>(kind.coupon), false), 0U);
        EXPECT_EQ(Prefs::GetInt(ADController::adNumLeftKey), quota);
        const int afterCoupon = Role::Enegy();
        EXPECT_LT(afterCoupon, 100);

        Player::Tap("btn_AD");
        Setups::WatchVideo();
        RunToTheEnd();
        EXPECT_EQ(Prefs::GetInt(ADController::adNumLeftKey), quota - 1);
        // The coupon and the video each cost one normal start. For the job that is 20: 80 left
        // after the coupon, 60 after the video, and 40 is twice 20.
        EXPECT_EQ(100 - Role::Enegy(), 2 * (100 - afterCoupon));
        Player::Tap("btn_close");
    }
}
