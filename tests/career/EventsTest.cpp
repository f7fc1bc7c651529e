/*
 * Plays the award ceremony, the first score and the signing sale through the game's own notices,
 * and checks the sums behind prizes and sales without a scene. A scene test sets up its data,
 * queues a notice with an event index and dismisses it, which brings the scene up. It then taps to
 * the end and compares money and the serial's fields with expected values. Serial, clock, money
 * and notices are shared state, so each scene test starts a serial and clears its notices first.
 */
#include <gmock/gmock.h>

#include "career/EventScenes.h"
#include "career/bullets/BulletScreen.h"
#include "career/ceremony/AwardPrizes.h"
#include "career/ceremony/E_Jiang.h"
#include "career/sale/SigningGame.h"
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/Tong.h"
#include "shell/panels/PanelMgr.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/sites/BookNet.h"

namespace {

using EventScenes::ExpectTimeFlows;
using EventScenes::SceneIsUp;

using Serial = TheUpdateingBookItem;
using Winner = AwardPrizes::FinishedWinner;
using testing::ElementsAre;

// A first place earns the whole pay, a second half of it and a third a third, added up before the
// cut. With a pay of 1000, a first and a third make 1333, which is cut to 1300.
TEST(AwardPrizes, MoneyIsSummedThenCutToHundreds) {
    struct Case {
        float pay;
        AwardPrizes prizes;
        std::int64_t money;
    };
    for (const auto& [pay, prizes, money] : {
             Case{1000, {.serialPlace = 2, .finished = {{.place = 1, .name = "甲"}}}, 1500},
             Case{250, {.serialPlace = 3}, 83},  // Not above a hundred: paid as it is.
             Case{1234, {.serialPlace = 1}, 1200},
             Case{1000, {.finished = {{.place = 1, .name = "甲"}, {.place = 3, .name = "丙"}}}, 1300},
             Case{1000, {}, 0},
         }) {
        EXPECT_EQ(prizes.Money(pay), money) << pay;
    }
}

// If the serial won, it gets the first page, the finished books the second and the money its own.
// If only finished books won, they share a page with the money, and the regret follows with 但 in
// front.
TEST(AwardPrizes, TheEditorsPagesWithAndWithoutTheSerialsPrize) {
    const AwardPrizes both{.serialPlace = 2, .finished = {{.place = 1, .name = "甲"}}};
    EXPECT_THAT(both.Pages("墨小白", "长夜行舟", 1500),
                ElementsAre("太棒了，墨小白！\n《长夜行舟》获得了二等奖！", "同时，您的已完结作品《甲》获得了一等奖！",
                            "您将得到1500的奖金！恭喜恭喜！"));

    const AwardPrizes finishedOnly{.finished = {{.place = 1, .name = "甲"}, {.place = 3, .name = "丙"}}};
    const std::string regret = "很遗憾，您正在连载的《长夜行舟》并没有得奖，还需要再接再厉哦！";
    EXPECT_THAT(
        finishedOnly.Pages("墨小白", "长夜行舟", 1300),
        ElementsAre("太棒了，墨小白，您的已完结作品《甲》、《丙》分别获得了一等奖、三等奖 ！您将得到1300的奖金！",
                    "但" + regret));
    EXPECT_THAT(AwardPrizes{}.Pages("墨小白", "长夜行舟", 0), ElementsAre(regret));
}

// The count falls with the place, from 8000 for the first to 6000 for the third, so the numbers
// agree with the order.
MoonCardRangeData Row(int place, const std::string& book, bool isRole = false, bool isFinished = false,
                      std::uint64_t onlyBookId = 0) {
    return {.onlyBookId = onlyBookId,
            .range = place,
            .writerName = isRole ? Role::Name : "云上客",
            .bookName = book,
            .count = 9000 - 1000 * place,
            .isRole = isRole,
            .isFinished = isFinished};
}

// The month has ended with these three on top; the day's notice is tapped past and the scene is up.
void OpenCeremony(const MoonCardRangeData& first, const MoonCardRangeData& second, const MoonCardRangeData& third) {
    // The refresh runs before the three rows are written, so that they are what the scene finds
    // when the notice's event opens it.
    E_Jiang::RefreshMoonCardRankList();
    E_Jiang::firstMoonCardData = first;
    E_Jiang::secondMoonCardData = second;
    E_Jiang::thirdMoonCardData = third;
    EventMake::S->CreatTongzhi(EventMake::Pages{"今天是月度奖颁发的日子！\n我们快去看看有没有您获得的奖！"}, {},
                               EventIndex::awardCeremony, false, {}, NPCType::bianji);
    Player::Until("今天是月度奖颁发的日子");
    Setups::DismissNotices();
    ASSERT_TRUE(SceneIsUp());
    EXPECT_FALSE(Main::TimeFlow);
}

// Lets the first stages pass by themselves, then taps through the rest; answers the money the last tap paid.
std::int64_t SitThroughCeremony(const std::string& lastButton) {
    Player::Expect("欢迎来到");
    Player::Wait(3.5F);
    Player::Expect("首先公布三等奖得主");
    // Stops as soon as the farewell shows, because one more tap would close the scene and pay
    // before the balance is noted. The limit of twenty makes a stuck scene fail at the next Expect
    // instead of looping for ever.
    for (int tap = 0; tap < 20 && !Player::Sees("我们下次再见！"); ++tap) Player::Tap("btn_Close");
    Player::Expect("我们下次再见！");
    Player::Expect(lastButton);
    EXPECT_TRUE(SceneIsUp());
    EXPECT_FALSE(Main::TimeFlow);
    // Read right before the closing tap, so the difference is what that tap pays; money paid
    // during the earlier stages would not be counted.
    const std::int64_t before = Main::Money();
    Player::Tap("btn_Close");
    Player::Step();
    EXPECT_FALSE(SceneIsUp());
    return Main::Money() - before;
}

int BulletsFlying() {
    int flying = 0;
    for (const Node line : Scene::Find(BulletScreen::kScenePath).Children()) {
        for (const Node bullet : line.Children()) flying += bullet.IsActive() ? 1 : 0;
    }
    return flying;
}

TEST(Ceremony, TheSerialsPrizeAndAFinishedBooksArePaidOnceAndAnnounced) {
    Serial& serial = Setups::StartSerial({.siteLevel = 2});
    Setups::DismissNotices();
    // The saved record and the ranking row share the id 77, which ties the prize to this book's
    // awardcount.
    RoleData::FinishBookData& old = *RoleDataModel::Instance().GetBookData().add_finishbookdatalist();
    old.set_bookonlyid(77);
    old.set_bookname("旧梦");
    const double heat = serial.Hot;
    OpenCeremony(Row(1, "旧梦", true, true, 77), Row(2, serial.Name, true), Row(3, "别人家的书"));
    EXPECT_EQ(serial.Reward, "二");

    // The pay depends on the site, so the expected sum is worked out with the Money rule tested
    // above. The ASSERT keeps a pay of nothing from passing as 0 == 0.
    const int pay = static_cast<int>(BookNet::GetMoonCardPay(RoleManager::Instance().CurNetSettingId()));
    const std::int64_t money = AwardPrizes{.serialPlace = 2, .finished = {{.place = 1}}}.Money(static_cast<float>(pay));
    ASSERT_GT(money, 0);
    EXPECT_EQ(SitThroughCeremony("领奖"), money);

    // The closing tap has already paid. The balance is compared again after the notices are gone,
    // to show that announcing the prize does not pay it a second time.
    const std::int64_t paid = Main::Money();
    Player::Until("获得了二等奖！");
    EXPECT_EQ(serial.Reward, "空");
    EXPECT_EQ(serial.Hot, heat + 100);
    EXPECT_EQ(serial.Jiang, 1);
    EXPECT_EQ(old.awardcount(), 1);
    Setups::DismissNotices();
    EXPECT_EQ(Main::Money(), paid);
    EXPECT_GT(BulletsFlying(), 0);  // The readers cheer across the main screen.
    ExpectTimeFlows();
}

// The finished book's count of prizes comes from the save and may already stand at the end of its range.
TEST(Ceremony, AFinishedBooksPrizesAtTheEndOfTheirRangeStayThere) {
    Setups::StartSerial();
    Setups::DismissNotices();
    RoleData::FinishBookData& old = *RoleDataModel::Instance().GetBookData().add_finishbookdatalist();
    old.set_bookonlyid(77);
    old.set_bookname("旧梦");
    // One more prize would overflow the signed 32-bit count, so it has to stay at the maximum.
    old.set_awardcount(std::numeric_limits<std::int32_t>::max());
    OpenCeremony(Row(1, "旧梦", true, true, 77), Row(2, "夜行人"), Row(3, "别人家的书"));
    EXPECT_GT(SitThroughCeremony("领奖"), 0);
    EXPECT_EQ(old.awardcount(), std::numeric_limits<std::int32_t>::max());
}

TEST(Ceremony, WithoutAPrizeTheWriterLeavesEmptyHandedAndTimeGoesOn) {
    Serial& serial = Setups::StartSerial();
    Setups::DismissNotices();
    // No row has isRole set, so Reward stays 空, the last button reads 离场 instead of 领奖, and the
    // tap pays 0.
    OpenCeremony(Row(1, "春山记"), Row(2, "夜行人"), Row(3, "别人家的书"));
    EXPECT_EQ(serial.Reward, "空");
    EXPECT_EQ(SitThroughCeremony("离场"), 0);
    Player::Until("并没有得奖");
    Setups::DismissNotices();
    EXPECT_EQ(serial.Jiang, 0);
    EXPECT_EQ(BulletsFlying(), 0);
    ExpectTimeFlows();
}

TEST(FirstScore, TheScoreIsRevealedBeforeTheSceneLetsGoAndTheEditorGivesHerVerdict) {
    Serial& serial = Setups::StartSerial();
    Setups::DismissNotices();
    serial.GoalScoer = 7.5;
    EventMake::S->CreatTongzhi(EventMake::Pages{"《长夜行舟》的首个评分已经出来了！\n我们快一起去看看吧！"}, {},
                               EventIndex::firstScore, false, {}, NPCType::bianji);
    Player::Until("首个评分已经出来了");
    Setups::DismissNotices();
    ASSERT_TRUE(SceneIsUp());
    Player::Expect("正在阅读");
    Player::Tap("btn_close");  // Still reading: the scene stays.
    EXPECT_TRUE(SceneIsUp());
    EXPECT_FALSE(Main::TimeFlow);

    Player::WaitUntil([] { return Player::Sees("评分：7.5") && !Player::Sees("正在评分"); }, "the score", 30);
    Player::Tap("btn_close");
    EXPECT_FALSE(SceneIsUp());
    Player::Until("首个评分终于出来了");
    // Turns a single page, because DismissNotices would run past the verdict that is checked next.
    EventMake::S->TongzhiPre->Clseo();
    Player::Until("7.5分。\n评分虽然比较一般。");
    Setups::DismissNotices();
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
    EXPECT_FALSE(EventMake::S->IsBusy());
    Player::Expect("后面的剧情怎么写？");  // The resting writer goes on to the next chapter.
}

}  // namespace

namespace {

TEST(SigningGame, CopiesAndTheirIncome) {
    // Ten copies sold bring exactly the expected number, and other counts scale it: 1234 × 7 / 10
    // is 863.8 and comes out as 864. The first tuple is spelled out because the bare braces after
    // it take their type from it.
    for (const auto& [expected, sold, income] : {std::tuple{1234, 7, std::int64_t{864}},
                                                 {1234, 10, 1234},
                                                 {1234, 20, 2468},
                                                 {2'000'000'000, 20, 4'000'000'000}}) {  // Past 32 bits.
        EXPECT_EQ(SigningGame::VolumeSales(expected, sold), income) << expected << " " << sold;
    }
}

TEST(SigningGame, SkippingSellsTheFactorsShareButNeverPastThePile) {
    // Hits once in each frame of 0.05 seconds until soldFirst copies are gone, for 15 seconds at
    // most, and then skips. With soldFirst at 0 nothing is played.
    const auto skipped = [](int soldFirst, float factor) {
        SigningGame game;
        for (int frame = 0; frame < 300 && game.SoldOut() < soldFirst; ++frame) {
            game.Hit();
            game.Step(0.05F);
        }
        game.Skip(factor);
        EXPECT_TRUE(game.IsOver());
        return game.SoldOut();
    };
    // Skipping aims for ten times the factor: 10, then 15, while a factor of 3 asks for 30 and
    // ends at kPile. Copies already sold are not taken back, so 12 stays 12 although the factor's
    // share is 10.
    EXPECT_EQ(skipped(0, 1), 10);
    EXPECT_EQ(skipped(0, 1.5F), 15);
    EXPECT_EQ(skipped(0, 3), SigningGame::kPile);
    EXPECT_EQ(skipped(12, 1), 12);
}

TEST(SigningSale, TheVolumeStillSellingIsPaidBeforeTheNewOneStarts) {
    Serial& serial = Setups::StartSerial({.siteLevel = 2});
    Setups::DismissNotices();
    serial.San[Serial::kSaleCopies] = 2800;  // A quarter of them are counted.
    serial.San[Serial::kSaleCopiesCounted] = 700;
    serial.Xiaoshou[Serial::kSaleProgress] = 0.25;
    serial.Shourus[IncomeSlot::kPrint] = 5000;
    HouseManage::S->WorkTimeNoticeControl = 2;

    EventMake::S->CreatTongzhi(EventMake::Pages{"快去看看销量吧！"}, {}, EventIndex::signingSale, false, {},
                               NPCType::bianji);
    Player::Until("快去看看销量吧");
    Setups::DismissNotices();
    const std::int64_t before = Main::Money();
    Player::Tap("btn_skip");
    Player::Tap("btn_close");  // Too soon: the button waits two seconds.
    EXPECT_TRUE(SceneIsUp());
    Player::Wait(2.1F);
    Player::Tap("btn_close");
    EXPECT_FALSE(SceneIsUp());

    const std::int64_t copies = serial.San[Serial::kSaleCopies];
    // Closing the scene settles the old volume: its 700 counted copies pay 700, and the 2100
    // uncounted ones pay nothing. The new volume is already booked as print income, but its money
    // comes only with the 收下奖励 button.
    EXPECT_EQ(Main::Money(), before + 700);
    EXPECT_EQ(serial.San[Serial::kSaleCopiesCounted], 0);
    EXPECT_EQ(serial.Shourus[IncomeSlot::kPrint], 5000 + 700 + copies);
    EXPECT_EQ(serial.Xiaoshou[Serial::kSaleProgress], 0);
    Player::Until("收下奖励");
    Player::Tap("收下奖励");
    EXPECT_EQ(Main::Money(), before + 700 + copies);
    Setups::DismissNotices();
    Player::Wait(0.1F);
    EXPECT_EQ(Main::Money(), before + 700 + copies);
}

}  // namespace
