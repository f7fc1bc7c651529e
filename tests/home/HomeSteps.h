#pragma once

#include <gtest/gtest.h>

#include <string>

#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "platform/ads/VideoCard.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"

// What the tests of the home do again and again.
namespace HomeSteps {

inline RoleData::RoleInfo& Record() {
    return RoleDataModel::Instance().GetRoleInfo();
}

inline void Continue() {
    Setups::Launch();
    Player::Tap("继续游戏");
    Setups::DismissNotices();
}

inline void LiveIn(int houseLevel) {
    HouseManage::S->HouseLevel = houseLevel;
    HouseManage::S->CreatHouse();
}

// From the main screen to the dialog of a house or a piece.
inline void Inspect(const std::string& tab, const std::string& goods) {
    Player::Tap("btn_buy");
    Player::Tap(tab + "/btn_tab");
    Player::Tap(goods);
}

inline void Confirm(const std::string& button, const std::string& question) {
    Player::Tap(button);
    Player::Expect(question);
    Player::Tap("btn_ok");
    Setups::DismissNotices();
}

inline void LeaveShop() {
    Player::Tap("Buys/btn_close");
}

inline void WatchVideo() {
    Player::Wait(VideoCard::seconds + 1);
}

// The tap is answered with a toast, and costs nothing.
inline void ExpectRefusal(const std::string& button, const std::string& toast) {
    const std::int64_t money = Main::Money();
    Player::Tap(button);
    Player::Expect(toast);
    EXPECT_EQ(Main::Money(), money);
    Player::WaitUntil([&] { return !Player::Sees(toast); }, "the toast to go");
}

// Through the midnight that begins a date.
inline void RollInto(int month, int day) {
    Main::Moon = month;
    Main::Day = day - 1;
    Main::S->SetTime(23);
    Setups::PassHours(1);
    Player::Wait(0.5F);
}

}  // namespace HomeSteps
