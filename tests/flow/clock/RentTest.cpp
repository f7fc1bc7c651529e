/*
 * Checks what the player pays the landlord, what happens when the money runs out, and what owned
 * houses bring in. The tests write rent data, money and dates straight into the running game, end
 * days with EndDay, and compare the money left with multiples of the daily rent. The helpers need
 * a started game, since they change its current record.
 */
#include "../FlowTest.h"
#include "config/DataTable.h"
#include "shell/guides/Guide.h"
#include "shell/util/CommonUtil.h"
#include "writing/hub/CreatBook.h"

using namespace FlowTest;

namespace {

// Enough to cover the rent of each way of paying, so that whatever is missing at the end was paid
// as rent.
constexpr std::int64_t wealth = 100'000;

std::int64_t RentOf(RentPayType type) {
    return static_cast<std::int64_t>(Main::GetRentPayNum(type));
}

void RunOutOfMoney() {
    // With no free days and a single coin, the next night's rent cannot be met.
    Record().mutable_rentdata()->set_freerentremainday(0);
    Main::SetMoney(1);
    EndDay(6);
}

// Plays the nights up to the landlord's second question, answering the first, and tells what was paid.
std::int64_t PayForAMonth(RentPayType type) {
    Setups::StartRole({.money = wealth});
    // The first four nights are free, so the money is untouched and no way of paying is chosen
    // yet.
    for (int day = 1; day <= 4; ++day) EndDay(day);
    EXPECT_EQ(Main::Money(), wealth);
    EXPECT_EQ(Record().rentdata().rentpaytype(), static_cast<int>(RentPayType::None));
    CloseDialogs();
    // The answer is written into the record instead of tapped, after the dialogs are closed.
    // RentPay then acts on it.
    Record().mutable_rentdata()->set_rentpaytype(static_cast<int>(type));
    Record().mutable_rentdata()->set_nextaskpaytypemoon(type == RentPayType::Moon ? 2 : 1);
    Main::S->RentPay();
    // The day is read anew each night, because the month turns within these 30 nights.
    for (int night = 0; night < 30; ++night) EndDay(Main::Day);
    return wealth - Main::Money();
}

bool LandlordAsks() {
    return static_cast<bool>(Scene::Find("RentPayAskPanel"));
}

}  // namespace

TEST(Rent, ByTheDayTheLastFreeDayIsUsedFirst) {
    if (!Scene::HasTemplate("UIPanel/RentPayAskPanel")) GTEST_SKIP();
    const std::int64_t paid = PayForAMonth(RentPayType::Day);
    EXPECT_EQ(paid, 29 * RentOf(RentPayType::Day));
    EXPECT_TRUE(LandlordAsks());
}

TEST(Rent, ByTheMonth) {
    if (!Scene::HasTemplate("UIPanel/RentPayAskPanel")) GTEST_SKIP();
    const std::int64_t paid = PayForAMonth(RentPayType::Moon);
    // The month costs 21 days' rent, against 29 for the same nights paid by the day.
    EXPECT_EQ(paid, 21 * RentOf(RentPayType::Day));
    EXPECT_TRUE(LandlordAsks());
}

TEST(Rent, ByTheYear) {
    if (!Scene::HasTemplate("UIPanel/RentPayAskPanel")) GTEST_SKIP();
    const std::int64_t paid = PayForAMonth(RentPayType::Year);
    EXPECT_EQ(paid, 180 * RentOf(RentPayType::Day));
    EXPECT_FALSE(LandlordAsks());
}

TEST(Rent, TheFirstShortfallIsHelpedAndTheSecondForAVideo) {
    Setups::StartRole();
    // Marks the first help as not yet given; the second shortfall below finds it used up.
    Guide::S->Guides.at(Guide::GetGuideIndex(GuideId::Bankrupt)) = 0;
    RunOutOfMoney();
    EXPECT_EQ(Main::Money(), 7 * RentOf(RentPayType::Day));
    EXPECT_EQ(Record().rentdata().freerentremainday(), 7);
    Player::ExpectAbsent("很遗憾你破产了");

    RunOutOfMoney();
    EXPECT_EQ(Main::Money(), 0);
    Player::Wait(5);
    Player::Tap("CloseAdd");
    Player::WaitUntil([] { return Main::Money() > 0; }, "the landlord's help");
    EXPECT_EQ(Main::Money(), 7 * RentOf(RentPayType::Day));
    EXPECT_EQ(Record().rentdata().freerentremainday(), 7);
    Player::ExpectAbsent("很遗憾你破产了");
}

TEST(Rent, RefusingHelpEndsTheGameAndLeavesNothingToTheNext) {
    Setups::StartDraft();
    RunOutOfMoney();
    // This hold on the clock is left in place on purpose: the next game must start with time
    // flowing all the same.
    PanelMgr::Instance().AddBlockTimeFlowCount();
    Player::Tap("Abondon");
    EXPECT_TRUE(OnTitle());
    EXPECT_FALSE(ArchiveMgr::S->NewestSlot());
    Setups::StartRole();
    EXPECT_FALSE(CreatBook::IsWriting);
    EXPECT_TRUE(Main::TimeFlow);
}

TEST(Rent, OnlyHousesLetSinceAnEarlierMonthEarn) {
    Setups::StartRole({.money = 0});
    Main::Moon = 11;
    const auto own = [](int level, const char* date) {
        auto& held = *Record().mutable_housedata()->add_holdhousedata();
        held.set_holdhouseid(CommonUtil::ToInt32(DataTable::FindHouseSettingByLevel(level)->id));
        held.set_holdtime(date);
    };
    own(1, "1.1.3");
    own(3, "1.1.3");
    own(5, "1.11.3");
    EndDay(9);
    // Only the level 3 house pays, for 21 days. Level 5 was taken in month 11, the current one,
    // and level 1 adds nothing.
    EXPECT_EQ(Main::Money(), 21 * CommonUtil::ToInt32(DataTable::FindHouseSettingByLevel(3)->dailyRent));
    Player::Until("这是我这个月的房租，一共");
}
