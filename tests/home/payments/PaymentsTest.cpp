/*
 * Checks the payments for a home: the instalment sums by themselves, then the loan and rent panels
 * as they come up on a due day. Instalment::Of computes what is due from the loan as it stands,
 * and Settle writes the payment back, so the next call starts from the smaller balance. RollInto
 * brings the calendar to the day on which a panel asks for money.
 */
#include <limits>

#include "flow/clock/OldEvent.h"
#include "home/HomeSteps.h"
#include "home/payments/Instalment.h"
#include "shell/guides/Guide.h"

using namespace HomeSteps;

namespace {

RoleData::HouseLoanData Loan(int balance, int periods) {
    RoleData::HouseLoanData loan;
    loan.set_loanhouseid(10005);
    loan.set_loanbalanceleft(balance);
    loan.set_loantimeleft(periods);
    loan.set_loaninterestmonthly(0.008F);
    return loan;
}

TEST(Loan, InterestIsRoundedUpAndTheLastPeriodTakesTheRemainder) {
    // 0.008f lies slightly above 0.008, so the interest on 100,000 comes out just over 800 and is
    // rounded up to 801. The principal is 100,000 / 120, cut to 833.
    EXPECT_EQ(Instalment::Of(Loan(100'000, 120), 0).Total(), 801 + 833);
    RoleData::HouseLoanData loan = Loan(1000, 3);
    // Each period takes the balance divided by the periods left: 1000 / 3 = 333, 667 / 2 = 333,
    // 334 / 1 = 334. The cut fractions thus end up in the last payment and the balance reaches
    // exactly 0.
    for (const int principal : {333, 333, 334}) {
        const Instalment due = Instalment::Of(loan, 1);
        EXPECT_EQ(due.principal, principal);
        due.Settle(loan);
    }
    EXPECT_EQ(loan.loanbalanceleft(), 0);
    EXPECT_EQ(loan.loanpaidprincipal(), 1000);
}

// The loan comes from the save: the sums paid so far may stand at either end of their range, and what is owed may be
// more than a payment can hold.
TEST(Loan, SumsAtTheEndOfTheirRangeStayThere) {
    for (const int end : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // The balance has the sign of the limit, so each payment pushes the sums further outwards.
        // The balance itself still moves normally, by 333 towards zero.
        RoleData::HouseLoanData loan = Loan(end > 0 ? 1000 : -1000, 3);
        loan.set_loanpaidinterest(end);
        loan.set_loanpaidprincipal(end);
        Instalment::Of(loan, 1).Settle(loan);
        EXPECT_EQ(loan.loanpaidinterest(), end);
        EXPECT_EQ(loan.loanpaidprincipal(), end);
        EXPECT_EQ(loan.loanbalanceleft(), end > 0 ? 667 : -667);
    }
    // With one period left the whole balance is principal, and interest on top would pass the
    // range of an int.
    EXPECT_EQ(Instalment::Of(Loan(std::numeric_limits<int>::max(), 1), 1).Total(), std::numeric_limits<int>::max());
}

TEST(Loan, TheLandlordHelpsOnlyThePennilessAndPayingAllEndsIt) {
    Setups::StartRole({.money = 100});
    Record().mutable_housedata()->add_holdhousedata()->set_holdhouseid(10001);
    *Record().mutable_housedata()->mutable_loanhousedata() = Loan(3000, 3);
    RollInto(2, 5);
    ExpectRefusal("btn_payConfirm", "钱不够啊，找房东帮下忙吧！");
    Player::Tap("btn_delayPay");
    WatchVideo();
    Player::Until("这笔钱先拿去应急吧");
    // The landlord's help settles the period without touching the money: the balance drops by 1000
    // and the 100 stays.
    EXPECT_EQ(Main::Money(), 100);
    EXPECT_EQ(Record().housedata().loanhousedata().loanbalanceleft(), 2000);

    // Enough for one period, so help is refused, but less than the 2016 that ends the loan: 2000
    // left and 16 interest.
    Main::SetMoney(1500);
    RollInto(3, 5);
    ExpectRefusal("btn_delayPay", "年轻人要努力");
    Player::Drag("slider_payment", 200, 0);
    Player::Expect("全部还清");
    ExpectRefusal("btn_payConfirm", "要不少还几期试试？");
    Main::SetMoney(3000);
    Confirm("btn_payConfirm", "2016元");
    EXPECT_FALSE(Record().housedata().has_loanhousedata());
}

TEST(Rent, AMonthPaidInDecemberRunsIntoTheNextYear) {
    Setups::StartRole({.money = 500});
    RollInto(12, 5);
    ExpectRefusal("btn_yearPay", "钱不够啊");
    Player::Tap("btn_moonPay");
    // A month costs 420. The next question moves from month 12 to 1 and must carry the year along,
    // here to 21.
    EXPECT_EQ(Main::Money(), 80);
    EXPECT_EQ(Record().rentdata().nextaskpaytypemoon(), 1);
    EXPECT_EQ(Record().rentdata().nextaskpaytypeyear(), 21);
}

TEST(Rent, BankruptcyIsForgivenOnceAndThenNeedsTheLandlordsHelp) {
    Setups::StartRole({.money = 10});
    // Progress 0 makes the first-bankruptcy guide due, and with it the one-time help. The second
    // time the money falls to 0 until AfterMoneyHelp is called.
    Guide::S->Guides.at(Guide::GetGuideIndex(GuideId::Bankrupt)) = 0;
    RollInto(1, 5);
    Player::Tap("btn_dayPay");
    EXPECT_EQ(Main::Money(), 140);
    EXPECT_EQ(Record().rentdata().freerentremainday(), 6);

    Main::SetMoney(10);
    RollInto(2, 5);
    Player::Tap("btn_dayPay");
    EXPECT_EQ(Main::Money(), 0);
    Old::Event::S->AfterMoneyHelp();
    EXPECT_EQ(Main::Money(), 140);
}

}  // namespace
