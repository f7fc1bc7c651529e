/*
 * Checks what a returning player is offered and paid for time away. A test writes the stored
 * amount or the last settlement into the role's time data, has RoleManager work out the offer,
 * then claims it through the bubble and its panel or by a direct call. Extreme stored values are
 * included because the sums are 64-bit and have to stop at a cap instead of overflowing.
 */
#include <gtest/gtest.h>

#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/util/CGameTime.h"

namespace {

constexpr const char* bubble = "OfflineDingYueAlert(Clone)";

class OfflineEarnings : public testing::Test {
protected:
    void SetUp() override { Setups::StartRole(); }

    static RoleData::TimeData& Times() { return *RoleDataModel::Instance().GetRoleInfo().mutable_timedata(); }
    // InitOfflineAlert comes last, so that it finds both the finished book and the settlement time
    // in place. The book entry is left empty; its presence is what counts.
    static void ComeBackToAFinishedBook(std::int64_t lastSettled) {
        RoleDataModel::Instance().GetBookData().add_finishbookdatalist();
        Times().set_lastgetofflinemoneytime(lastSettled);
        RoleManager::Instance().InitOfflineAlert();
    }
    // The bubble and the claim both come to the bookcase's cap.
    static void ClaimTheCap() {
        const std::int64_t cap = RoleManager::Instance().OfflineCap();
        const std::int64_t before = Main::Money();
        Player::Tap(bubble);
        Player::Expect(std::to_string(cap) + "/" + std::to_string(cap) + "元");
        Player::Tap("btn_getAward");
        Player::Until("领取成功！");
        EXPECT_EQ(Main::Money(), before + cap);
    }
};

TEST_F(OfflineEarnings, NeedABookAndStopAtTheBookcasesCap) {
    EXPECT_FALSE(Scene::Find(bubble));
    // A hundred days away is meant to earn more than the bookcase holds, so the cap decides the
    // amount.
    ComeBackToAFinishedBook(CGameTime::GetTimeStamp() - 100 * 24 * 3600);
    const std::int64_t cap = RoleManager::Instance().OfflineCap();
    const std::int64_t before = Main::Money();

    Player::Tap(bubble);
    Player::Expect(std::to_string(cap) + "/" + std::to_string(cap) + "元");
    // Game time stands still while the claim panel is open.
    EXPECT_FALSE(Main::TimeFlow);
    Player::Tap("btn_getAward");
    Player::Until("领取成功！");
    EXPECT_EQ(Main::Money(), before + cap);
    EXPECT_EQ(Text(Scene::Find("txt_earnVal")).Get(), "0");
}

// A save may hold any figure as the money stored, or any instant as the last settlement.
TEST_F(OfflineEarnings, StoredMoneyAtTheEndOfItsRangeStopsAtTheCap) {
    // Nothing can be added to this figure without overflow, yet the hour since the last settlement
    // still has to be accounted for.
    Times().set_storedofflinemoney(INT64_MAX);
    ComeBackToAFinishedBook(CGameTime::GetTimeStamp() - 3600);
    ClaimTheCap();
}

TEST_F(OfflineEarnings, ASettlementAtTheEarliestInstantStopsAtTheCap) {
    // The time elapsed since this instant does not fit in 64 bits when found by plain subtraction.
    ComeBackToAFinishedBook(INT64_MIN);
    ClaimTheCap();
}

// A settlement after the server's time leaves the stored figure as it stands; a video triples it, to the money cap.
TEST_F(OfflineEarnings, StoredMoneyAtTheEndOfItsRangeTripledByAVideoStopsAtTheMoneyCap) {
    Times().set_storedofflinemoney(INT64_MAX);
    // An hour in the future, so no time has passed to be settled.
    Times().set_lastgetofflinemoneytime(CGameTime::GetTimeStamp() + 3600);
    RoleManager::Instance().GetAllDingYueOffLineAward(engine::Lifetime::Forever(), {}, AwardType::Item, true);
    Player::Step();
    Player::Step();
    // Three times the stored figure exceeds 64 bits, so the balance must end exactly at the
    // maximum, and the store must be emptied.
    EXPECT_EQ(Main::Money(), INT64_MAX);
    EXPECT_EQ(Times().storedofflinemoney(), 0);
}

TEST_F(OfflineEarnings, BeginWithTheFirstServerTime) {
    // Starts from the marker for a role that has not accrued yet; the bubble then asks the player
    // to connect first.
    ComeBackToAFinishedBook(RoleManager::neverAccrued);
    Player::Tap("点击联网");
    Player::ExpectAbsent("点击联网");
    EXPECT_LE(Times().lastgetofflinemoneytime(), CGameTime::GetTimeStamp());
}

TEST_F(OfflineEarnings, StoredInspirationMustBeClaimed) {
    // Starting from zero makes the final balance equal the claimed 25 exactly.
    Role::SetLight(0);
    Times().set_storedofflinelight(25);
    RoleManager::Instance().InitOfflineAlert();
    Player::Wait(0.5F);
    // The bubble is tapped by its position near the lower edge of the screen, not by name.
    Player::TapAt({0, -440});
    Player::Expect("25灵感");
    // With no usable close button, claiming is the way out of the panel.
    EXPECT_FALSE(Player::CanTap("btn_close"));

    Player::Tap("btn_getAward");
    Player::Until("领取成功！");
    EXPECT_EQ(Role::Light(), 25);
}

}  // namespace
