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
    static void ComeBackToAFinishedBook(std::int64_t lastSettled) {
        RoleDataModel::Instance().GetBookData().add_finishbookdatalist();
        Times().set_lastgetofflinemoneytime(lastSettled);
        RoleManager::Instance().InitOfflineAlert();
    }
};

TEST_F(OfflineEarnings, NeedABookAndStopAtTheBookcasesCap) {
    EXPECT_FALSE(Scene::Find(bubble));
    ComeBackToAFinishedBook(CGameTime::GetTimeStamp() - 100 * 24 * 3600);
    const std::int64_t cap = RoleManager::Instance().OfflineCap();
    const std::int64_t before = Main::Money();

    Player::Tap(bubble);
    Player::Expect(std::to_string(cap) + "/" + std::to_string(cap) + "元");
    EXPECT_FALSE(Main::TimeFlow);
    Player::Tap("btn_getAward");
    Player::Until("领取成功！");
    EXPECT_EQ(Main::Money(), before + cap);
    EXPECT_EQ(Text(Scene::Find("txt_earnVal")).Get(), "0");
}

TEST_F(OfflineEarnings, BeginWithTheFirstServerTime) {
    ComeBackToAFinishedBook(RoleManager::neverAccrued);
    Player::Tap("点击联网");
    Player::ExpectAbsent("点击联网");
    EXPECT_LE(Times().lastgetofflinemoneytime(), CGameTime::GetTimeStamp());
}

TEST_F(OfflineEarnings, StoredInspirationMustBeClaimed) {
    Role::SetLight(0);
    Times().set_storedofflinelight(25);
    RoleManager::Instance().InitOfflineAlert();
    Player::Wait(0.5F);
    Player::TapAt({0, -440});
    Player::Expect("25灵感");
    EXPECT_FALSE(Player::CanTap("btn_close"));

    Player::Tap("btn_getAward");
    Player::Until("领取成功！");
    EXPECT_EQ(Role::Light(), 25);
}

}  // namespace
