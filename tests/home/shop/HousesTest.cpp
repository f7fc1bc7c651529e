/*
 * Moves the role between homes by renting, buying and borrowing, and checks the money at each
 * step. A deal is paid in the shop, then the move waits in LevelUp until a day has passed, a video
 * is watched or HouseFinsh is called, and the popup closes it. The old deposit of 200 runs through
 * the expected sums, and the time of its return depends on the deal.
 */
#include "home/HomeSteps.h"
#include "playtest/Process.h"

using namespace HomeSteps;

namespace {

// Needs at least 8000 and returns with the move still pending.
void RentTheStudio() {
    Inspect("tab_house", "单身公寓");
    Confirm("btn_rent", "确定要支付8000元押金租用房屋吗？");
    LeaveShop();
}

// Ends the wait directly and answers the popup and the notices after it, so that the caller can go
// on with the calendar.
void MoveInAtOnce() {
    LevelUp::S->HouseFinsh();
    Player::Wait(0.5F);
    Player::Tap("太好了");
    Setups::DismissNotices();
}

TEST(Houses, RentingMovesInAfterTheWaitAndPaysTheOldDepositBack) {
    // One less than the deposit, so both renting and buying are refused.
    Setups::StartRole({.money = 7999});
    Inspect("tab_house", "单身公寓");
    ExpectRefusal("btn_rent", "钱不够啊！");
    ExpectRefusal("trans_buy/btn_buy", "钱不够啊！");
    Main::SetMoney(9000);
    Confirm("btn_rent", "8000元押金");
    EXPECT_EQ(Main::Money(), 1000);
    Player::Tap("地下室");
    Player::Expect("正在搬往其他房屋");
    Player::Tap("trans_content/btn_close");
    LeaveShop();

    // The move takes 24 hours: after 23 the role still lives in the first house, and the next hour
    // brings the popup.
    Setups::PassHours(23);
    EXPECT_EQ(HouseManage::S->HouseLevel, 1);
    Setups::PassHours(1);
    Player::Tap("太好了");
    Player::Until("一共200元");
    // 9000 - 8000 = 1000, plus the old deposit of 200.
    EXPECT_EQ(Main::Money(), 1200);
    EXPECT_EQ(HouseManage::S->GetMaxLight(), 400);
    EXPECT_EQ(Record().rentdata().freerentremainday(), 3);
    EXPECT_TRUE(Scene::Find("HouseLive/House_3(Clone)"));
}

TEST(Houses, TheDepositSurvivesQuittingAtThePopup) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 9000});
        RentTheStudio();
        LevelUp::S->HouseFinsh();
        Player::Wait(0.5F);
        // The process ends with the popup unanswered. Continue must still find the new house and
        // 1000 + 200, so neither may wait for the tap.
        EXPECT_TRUE(Player::Sees("单身公寓")) << "the popup names the new home";
    }));
    Continue();
    EXPECT_EQ(HouseManage::S->HouseLevel, 3);
    EXPECT_EQ(Main::Money(), 1200);
}

TEST(Houses, AVideoFinishesTheMoveAfterARestart) {
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartRole({.money = 9000});
        RentTheStudio();
        Player::Key("escape");
        Player::Tap("保存并退出");
    }));
    Continue();
    Setups::PassHours(1);
    Player::Tap("obj_houseProcess");
    Player::Tap("完成搬家");
    Player::Until("乔迁新居", 10);
}

TEST(Houses, AHouseBoughtInFullEarnsRentOnceItIsLeft) {
    Setups::StartRole({.money = 70'000});
    Inspect("tab_house", "地下室");
    Confirm("trans_buy/btn_buy", "确定要支付60000元全款购买房屋吗？");
    // 70,000 - 60,000 + 200: buying the house one already rents returns its deposit at once, and
    // no move begins.
    EXPECT_EQ(Main::Money(), 10'200);
    EXPECT_FALSE(LevelUp::S->HouseLevel);
    EXPECT_FALSE(Record().housedata().has_loanhousedata());
    LeaveShop();

    RentTheStudio();
    Main::Day = 5;
    MoveInAtOnce();
    // 10,200 - 8000. No deposit comes back this time, since it was returned at the purchase.
    EXPECT_EQ(Main::Money(), 2200);
    EXPECT_EQ(Record().rentdata().freerentremainday(), 30);
    RollInto(2, 10);
    EXPECT_EQ(Main::Money(), 2200 + 420);
}

TEST(Houses, TheVillaIsBoughtOnALoanThatBarsOtherDeals) {
    Setups::StartRole({.money = 40'000'000});
    LiveIn(7);
    Inspect("tab_house", "观景别墅");
    EXPECT_FALSE(Player::CanTap("btn_rent"));
    Player::Drag("slider_loanPayment", 200, 0);
    Player::Expect("全款购买");
    ExpectRefusal("btn_loanBuy", "钱不够啊！");
    // Dragging fully left chooses the smallest down payment, 32,000,000. That leaves 128,000,000
    // as the loan and 8,000,000 in hand.
    Player::Drag("slider_loanPayment", -200, 0);
    Confirm("btn_loanBuy", "确定要支付32000000元首付购买房屋吗？");
    LeaveShop();
    EXPECT_EQ(Record().housedata().loanhousedata().loanbalanceleft(), 128'000'000);
    EXPECT_EQ(Record().housedata().loanhousedata().loancreattime(), "1.1.1");

    MoveInAtOnce();
    RollInto(2, 5);
    // A 120th of the loan, and the interest rounded up in single precision: 0.008f × 128,000,000 is 1,024,000.0625.
    Confirm("btn_payConfirm", "确定要支付2090667元进行还款吗？");
    EXPECT_EQ(Main::Money(), 8'000'000 + 1'200'000 - 2'090'667);
    Inspect("tab_house", "地下室");
    Player::Expect("信用不足，请还完房贷");
}

}  // namespace
