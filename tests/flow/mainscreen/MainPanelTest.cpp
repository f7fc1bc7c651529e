/*
 * Plays a started role and checks what the main screen shows after events, taps and elapsed time.
 * A typical test puts values in the role's data or a static field, raises an event through
 * EventCenter, lets frames run where something animates, then reads a widget's text, fill, size or
 * visibility. The data and the panel are shared singletons, so a test sets the fields it depends
 * on before it raises the event that should show them.
 */
#include "flow/mainscreen/MainPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/DataTable.h"
#include "engine/core/WallClock.h"
#include "flow/clock/Main.h"
#include "flow/mainscreen/ActivityUnlockTip.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/dialogs/PushTipPanel.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"

namespace {

using enum TheMessageType;

class MainScreen : public testing::Test {
protected:
    void SetUp() override { Setups::StartRole(); }

    static void Send(const MainPanelMessage& message) { EventCenter::Call<EventDef::MainPanel>(message); }
    // The search starts at the panel's own node, so a widget of the same name elsewhere in the
    // scene is not picked up. It goes through MainPanel::S, which has to exist by then.
    static Node Widget(const char* name) { return MainPanel::S->node.Require(name); }
    static std::string TextOf(const char* name) { return Text(Widget(name)).Get(); }
    static float FillOf(const char* name) { return Image(Widget(name)).Fill(); }

    // The event carries only a flag, so the id must be in the data before it is raised. The first
    // configured encounter is used, which needs at least one row in the table.
    static void OfferEncounter() {
        model().GetActivityData().set_rdmencounterid(CommonUtil::ToInt32(DataTable::FindRdmEncounterList()[0]->id));
        EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(true);
    }
    static RoleDataModel& model() { return RoleDataModel::Instance(); }
};

TEST_F(MainScreen, ShowsValuesUntilThePlayerLeaves) {
    Send({.type = ChangeMoney, .moneyNum = 1234567});
    Send({.type = ChangeEnergy, .energyNum = 31});
    // The low mark includes its limit: 31 leaves the flag off, 30 sets it.
    EXPECT_FALSE(Widget("img_energyBar").Flag("low"));
    Send({.type = ChangeEnergy, .energyNum = 30});
    EXPECT_TRUE(Widget("img_energyBar").Flag("low"));
    EXPECT_EQ(TextOf("txtmesh_strength"), "30%");

    EventCenter::Call<EventDef::QuitMainPanel>();
    // After quitting, the panel must no longer react to messages. The label keeps the first sum,
    // where 1234567 is 123.4567 ten-thousands, cut to 123.4 and not rounded to 123.5.
    Send({.type = ChangeMoney, .moneyNum = 1});
    EXPECT_EQ(TextOf("tmp_money"), "123.4万");
}

TEST_F(MainScreen, SpeedCyclesByDayAndIsRefusedAtNight) {
    for (const char* label : {"X2", "X4", "X1"}) {
        Player::Tap("btn_timeSpeed");
        EXPECT_EQ(TextOf("txtmesh_timeSpeed"), label);
    }
    // Brings the clock to 22:00, which already counts as night. The difference is only a forward
    // step while the current hour is below 22.
    Setups::PassHours(22 - Main::TimeShow());
    Setups::DismissNotices();
    Player::Tap("btn_timeSpeed");
    Player::Expect("夜晚中，无法加速");
    // The refused tap leaves the scale that was stored with X1, the last label of the cycle. That
    // value is 2, so the field must not be read as the multiplier on the label.
    EXPECT_EQ(model().GetRoleInfo().timedata().gametimescale(), 2);
}

TEST_F(MainScreen, EitherHalfOfTheSwitchTogglesTheSchedule) {
    Player::Tap("btn_commonWork");
    Player::Expect("作息时间：06:00-24:00");
    EXPECT_EQ(TextOf("txt_sleepTime"), "24:00");
    // The first tap is checked in the saved number and the second through the clock's own getter,
    // so the two must stay in step.
    EXPECT_EQ(model().GetRoleInfo().timedata().worktype(), static_cast<int>(WorkType::Hard));
    Player::Tap("btn_commonWork");
    EXPECT_EQ(Main::S->GetWorkType(), WorkType::Common);
}

TEST_F(MainScreen, PlanningCountsUpToItsTotal) {
    MainPanel::curGouSiTotalTime = 3;
    Send({.type = PreGouSi});
    // One hour is previewed ahead of the hours done: with none of three done, the preview bar
    // stands at 1/3.
    EXPECT_FLOAT_EQ(FillOf("img_preGouSiProcess"), 1.0F / 3);
    // Four hours are sent against a total of three. The count must stop at 3, which also keeps the
    // bar at 1 instead of 4/3.
    for (int hour = 0; hour < 4; ++hour) Send({.type = GouSi});
    EXPECT_EQ(MainPanel::curGouSiTime, 3);
    EXPECT_EQ(FillOf("img_gouSiProcess"), 1);
}

TEST_F(MainScreen, WritingBarsCrawlThroughBothHalves) {
    model().GetBookData().set_finishedgousi(true);
    for (const TheMessageType type : {Writing, PreWrite}) {
        Send({.type = type, .totalZiShu = 1000, .nowZiShu = 400, .writeSpeed = 200});
    }
    // Each bar covers half the total, here 500 of 1000 words. The first starts at 400/500 = 0.8,
    // and a quarter of an hour at 200 words an hour adds 50, giving 450/500 = 0.9. The tolerance
    // allows for the wait ending between exact frames.
    Player::Wait(Main::sleepTime / 4);
    EXPECT_NEAR(FillOf("img_writeProcess1"), 0.9, 0.02);
    EXPECT_EQ(FillOf("img_writeProcess2"), 0);
    EXPECT_EQ(TextOf("txt_writeStatus"), "第一更");

    // 600 words lie past the half of 500, so the first bar is full and the label moves on to the
    // second part.
    Send({.type = Writing, .totalZiShu = 1000, .nowZiShu = 600, .writeSpeed = 200});
    Player::Step();
    EXPECT_EQ(FillOf("img_writeProcess1"), 1);
    EXPECT_EQ(TextOf("txt_writeStatus"), "第二更");

    // Stopping empties the bar even though 1 of 1 words would otherwise read as finished.
    Send({.type = StopPreWrite, .totalZiShu = 1, .nowZiShu = 1});
    EXPECT_EQ(FillOf("img_writeProcess1"), 0);
}

TEST_F(MainScreen, ADraftBringsItsButtonAndItsPage) {
    EXPECT_FALSE(Player::CanTap("btn_Draft"));
    Setups::StartDraft();
    EXPECT_TRUE(Player::CanTap("btn_createNew"));
    // The writing speed must be absent before the page opens; otherwise finding it on the role tab
    // below would prove nothing.
    Player::ExpectAbsent("码字速度");

    Player::Tap("btn_Draft");
    Player::Expect("构思中");
    Player::Tap("btn_roleTag");
    Player::Expect("码字速度");
    Player::Tap("btn_bookTag");
    Player::ExpectAbsent("码字速度");
}

TEST_F(MainScreen, LotteryIsReadyOnANewDayEvenWithNoDrawsStored) {
    RoleData::PublicData& account = model().GetPublicData();
    account.mutable_goldfingerdata()->set_unlocked(true);
    // No draws left and a reset dated today together mean used up. The date is what changes the
    // outcome further down.
    account.mutable_goldfingerdata()->set_lotterytimesremain(0);
    account.mutable_timedata()->set_lastresetgoldfingerlotterydaytime(CGameTime::Now().DateText());
    const auto labels = [] {
        // A frame runs before the labels are read, so that a text refreshed during the frame is
        // seen in its new state.
        Player::Step();
        return TextOf("txt_gflRemainTimes") + " " + TextOf("tmp_gflColdDown");
    };

    EventCenter::Call<EventDef::OnGFLotteryInitAtMainPanel>();
    EXPECT_EQ(labels(), "0 耗尽");
    // A full day moves the date past the stored reset day, and that alone must bring 20 draws;
    // nothing here writes a new count.
    engine::WallClock::Advance(24 * 3600);
    EventCenter::Call<EventDef::OnGFLotteryInitAtMainPanel>();
    EXPECT_EQ(labels(), "20 就绪");
    // 125.5 seconds are 2 minutes and 5.5 seconds; the fraction is dropped.
    EventCenter::Call<EventDef::OnGFLotteryColdDownAndRemainTimesRefreshed>(125.5F);
    EXPECT_EQ(labels(), "0 02:05");
    // Without a countdown the event stands for no known server time, so both labels fall back to
    // their offline texts.
    EventCenter::Call<EventDef::OnGFLotteryColdDownAndRemainTimesRefreshed>();
    EXPECT_EQ(labels(), "? 未联网");
}

TEST_F(MainScreen, AnEncounterExpiresWhetherOrNotItsBubbleShows) {
    // The bubble is hidden in the first pass and visible in the second, yet the offer must run out
    // in both. Each pass makes its own offer, since the previous one has expired.
    for (const bool disabled : {true, false}) {
        model().GetActivityData().set_rdmencounterdisable(disabled);
        OfferEncounter();
        EXPECT_EQ(Widget("btn_rdmE").IsActive(), !disabled);
        for (int second = 0; second < 22; ++second) {
            // The id is checked after 0 to 19 waits and left unchecked at 20 and 21, so the expiry
            // may fall a little late without failing the test. After 22 waits it must be gone.
            EXPECT_TRUE(second > 19 || model().GetActivityData().rdmencounterid() != 0);
            Setups::DismissNotices();
            Player::Wait(1);
        }
        EXPECT_EQ(model().GetActivityData().rdmencounterid(), 0);
        EXPECT_FALSE(Widget("btn_rdmE").IsActive());
    }
}

TEST_F(MainScreen, PassingTwoThresholdsAtOnceAnnouncesTheHigherOnce) {
    const ActivitySetting& activity = *DataTable::FindActivitySetting(10001);
    RoleData::RecordData& records = model().GetRecordData();
    records.clear_streampushdata();
    // The thresholds are deliberately out of order: with 6000 fans, 5000 and 1000 are passed and
    // 9000 is not, so neither the first nor the last entry can be taken on position alone.
    for (const int threshold : {5000, 1000, 9000}) {
        RoleData::ActivityPushData& entry = *records.add_streampushdata();
        entry.set_activityid(10001);
        entry.set_val(threshold);
    }
    Role::Fans = 6000;
    EXPECT_EQ(ActivityUnlockTip::Take(ActivityClassifyType::Stream),
              "你的粉丝数已达到5000，新的行动[" + activity.name + "]已解锁！");
    // Taking the tip for 5000 also uses up the one for 1000; a second call must not announce the
    // lower one late.
    EXPECT_EQ(ActivityUnlockTip::Take(ActivityClassifyType::Stream), std::nullopt);
}

// The phone and the activity button are told of news to their left, the create button to its right. Where the
// screen leaves no room on that side the bubble stands elsewhere, but always whole and clear of its button.
TEST_F(MainScreen, TipsPointAtTheirButtonsFromTheirOwnSidesAndStayOnScreen) {
    Setups::StartSerial();
    Setups::DismissNotices();
    RoleData::RecordData& records = model().GetRecordData();
    records.clear_streampushdata();
    RoleData::ActivityPushData& unlock = *records.add_streampushdata();
    unlock.set_activityid(10001);
    unlock.set_val(1000);
    // More than the 1000 set above, so the stream tip raised by the last case has an unlock to
    // announce.
    Role::Fans = 2000;

    struct Case {
        const char* button;
        PushTipDirection side;
        std::function<void()> raise;
    };
    // A long text makes a large bubble, the hardest one to fit beside its button. The lambda below
    // holds it by reference, so it must outlive the loop.
    const std::string longest =
        "“看过”达到了当前网站用户的95%，当达到100%时，将不会有新的订阅和粉丝产生了，"
        "如果已经达到了获取完结奖励的条件，那么是时候考虑完结当前的小说了";
    const Node tips = PanelMgr::Instance().GetPanelParent(PanelParentType::PushTips);
    for (const auto& [button, side, raise] : {
             Case{"btn_openCellPhonePanel", PushTipDirection::Left,
                  [] { EventCenter::Call<EventDef::PushTipOnOpenCellPhoneBtn>("收到了来自豆芽小站的邮件！"); }},
             Case{"btn_createNew", PushTipDirection::Right,
                  [&] { EventCenter::Call<EventDef::PushTipOnCreateNewBtn>(longest); }},
             Case{"btn_active", PushTipDirection::Left,
                  [] { EventCenter::Call<EventDef::PushTipOnOpenActivtyBtn>(ActivityClassifyType::Stream); }},
         }) {
        raise();
        Player::Wait(0.5F);
        const PushTipPanel* tip = nullptr;
        for (int i = 0; i < tips.ChildCount(); ++i) {
            // Inactive children are skipped, since the parent may still hold tips that are not
            // showing.
            if (tips.Child(i).IsActive()) tip = tips.Child(i).Get<PushTipPanel>();
        }
        // Stops the test here, because the pointer is dereferenced just below.
        ASSERT_NE(tip, nullptr) << button;
        EXPECT_EQ(tip->Direction(), side) << button;
        const Rect bubble = tip->trans_content.WorldRect();
        const Rect target = Widget(button).WorldRect();
        // World coordinates have their origin at the screen's centre, so a 540 by 960 screen spans
        // -270 to 270 and -480 to 480.
        EXPECT_TRUE(bubble.left >= -270 && bubble.right <= 270 && bubble.bottom >= -480 && bubble.top <= 480)
            << button << ": " << bubble.left << " " << bubble.bottom << " " << bubble.right << " " << bubble.top;
        // Two rectangles overlap only if they do so on both axes. The comparisons are strict, so a
        // bubble that just touches its button passes.
        const bool overlaps = bubble.left < target.right && target.left < bubble.right && bubble.bottom < target.top &&
                              target.bottom < bubble.top;
        EXPECT_FALSE(overlaps) << button;
        Player::Wait(0.6F);
    }
}

TEST_F(MainScreen, TheInspirationTileWidensWithTheHouse) {
    struct Case {
        int houseLevel;
        float width;
    };
    // The width does not grow steadily: levels 2, 4, 6 and 8 use the same 127 as level 1, so a
    // level cannot borrow the width of the one before it.
    for (const Case c : {Case{1, 127}, Case{2, 127}, Case{3, 145}, Case{4, 127}, Case{5, 152}, Case{6, 127},
                         Case{7, 152}, Case{8, 127}, Case{9, 165}}) {
        HouseManage::S->HouseLevel = c.houseLevel;
        // Writing the level changes nothing on screen by itself; the tile is measured after this
        // event.
        EventCenter::Call<EventDef::OnLightPropertyBgChanged>();
        EXPECT_EQ(Widget("WLight").Size().x, c.width) << "house level " << c.houseLevel;
    }
}

TEST_F(MainScreen, ADeliveryOffersToBeSpedUp) {
    LevelUp::S->JiajuCurUpIdList = {10035};
    LevelUp::S->JiajuCurUpMaxJinduList = {40};
    // 10 of 40 hours are done, which matches the 0.25 sent below. The remaining 30 hours are shown
    // as 1 day and 6 hours.
    LevelUp::S->JiajuJindu = 10;
    Send({.type = FurnitureProcess, .process = 0.25F});
    Player::Tap("obj_jiaJuProcess");
    Player::Expect("1天6小时");
    Player::Tap("继续等待");
    // A progress of 0 means no delivery is running, so the widget hides.
    Send({.type = FurnitureProcess, .process = 0});
    EXPECT_FALSE(Widget("obj_jiaJuProcess").IsActive());
}

}  // namespace
