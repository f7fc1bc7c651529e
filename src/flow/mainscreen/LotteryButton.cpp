/*
 * Estimates the lottery's wait and remaining draws, then redraws both labels each frame. Init
 * derives them from the account record and the device's clock, and Refresh replaces the estimate.
 * While no server time is known, question marks take precedence over both values.
 */
#include "flow/mainscreen/LotteryButton.h"

#include <fmt/format.h>

#include "records/RoleDataModel.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CGameTime.h"

REGISTER_COMPONENT(LotteryButton);

namespace {

constexpr int drawsPerDay = 20;
constexpr int refillHour = 5;
constexpr double secondsBetweenDraws = 300;

}  // namespace

void LotteryButton::Init() {
    const std::optional<RoleData::PublicData>& account = RoleDataModel::Instance().publicData;
    node.SetActive(account && account->goldfingerdata().unlocked());
    if (!node.IsActive()) return;

    const RoleData::PublicTimeData& times = account->timedata();
    const DateTime now = CGameTime::Now();
    const double sinceDraw = static_cast<double>(CGameTime::GetTimeStamp()) -
                             static_cast<double>(times.lastdrawgoldfingerlotterysecondtime());
    gflTimeNotFound = false;
    // If the last reset was yesterday, this is false at 04:59 and true from 05:00.
    newDay = now.DateText() != times.lastresetgoldfingerlotterydaytime() && now.hour >= refillHour;
    // A draw 120 seconds ago leaves 180. One 400 seconds ago leaves -100, which counts as no wait.
    gflTimer = newDay ? 0 : static_cast<float>(secondsBetweenDraws - sinceDraw);
    ShowLabels();
}

void LotteryButton::Refresh(std::optional<float> seconds) {
    gflTimeNotFound = !seconds;
    if (seconds) {
        gflTimer = *seconds;
        newDay = false;
    }
    ShowLabels();
}

void LotteryButton::Update() {
    if (gflTimer > 0) gflTimer -= Frame::Delta();
    ShowLabels();
}

void LotteryButton::ShowLabels() {
    const std::optional<RoleData::PublicData>& account = RoleDataModel::Instance().publicData;
    if (!account) return;
    if (gflTimeNotFound) {
        txt_gflRemainTimes.Set("?");
        tmp_gflColdDown.Set("未联网");
        return;
    }

    // The record still holds yesterday's count until the refill, so a new day shows 20.
    const int draws = newDay ? drawsPerDay : account->goldfingerdata().lotterytimesremain();
    const int seconds = Arithmetic::Truncate(gflTimer);
    txt_gflRemainTimes.Set(std::to_string(draws));
    if (seconds > 0) {
        // 185 seconds read "03:05".
        tmp_gflColdDown.Set(fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60));
    } else {
        tmp_gflColdDown.Set(draws > 0 ? "就绪" : "耗尽");
    }
}
