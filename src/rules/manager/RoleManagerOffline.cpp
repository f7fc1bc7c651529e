/*
 * Builds up money for the time spent away in a capped store on the role's record, and pays out the
 * stored money or light on a claim. A claim first asks SearchTimeStamp for the time; a money claim
 * then accrues up to that moment before it pays, so the latest minutes are included. Each accrual
 * uses the rate noted on the record earlier and notes the current title's rate afterwards, so the
 * order of those two steps matters.
 */
#include "flow/clock/Main.h"
#include "flow/offline/OfflineDingYueAlert.h"
#include "flow/saves/ArchiveMgr.h"
#include "home/state/HouseManage.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "rules/role/Role.h"
#include "shell/pools/ObjectPoolManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

using namespace RuleContext;

namespace {

constexpr int videoMultiple = 3;

RoleData::TimeData& TimeRecord() {
    return *RoleRecord().mutable_timedata();
}

// Once an accrual has run, it is the title's inspiration column that sets the money rate.
void TakeTitleRate() {
    TimeRecord().set_currenttitleofflineparam(CommonUtil::ToFloat(CurrentTitle().offlineEarnLightParam));
}

// The sum is done in 64 bits and brought back into int range at the end: 1,500,000,000 stored at
// three times is 4,500,000,000, too much for an int. A negative store pays nothing.
void PayStoredLight(int multiple) {
    const std::int64_t stored = std::max(0, TimeRecord().storedofflinelight());
    Role::SetLight(Arithmetic::Saturate(Role::Light() + stored * multiple));
    TimeRecord().set_storedofflinelight(0);
}

void PayStoredMoney(int multiple) {
    const std::int64_t stored = std::max<std::int64_t>(0, TimeRecord().storedofflinemoney());
    // Emptied before the money is added, so whatever AddMoney sets off already finds the store at
    // zero.
    TimeRecord().set_storedofflinemoney(0);
    Main::AddMoney(Arithmetic::Multiply<std::int64_t>(stored, multiple));
}

}  // namespace

// No time away, or a clock that stands before the last accrual, earns nothing.
std::int64_t RoleManager::CalcOffLineMoney(int minute, float titleOfflineParam) {
    if (minute <= 0) return 0;
    // A rate of 0 stands for none noted yet, so the current title's own column steps in. A rate of
    // 2 over 37 minutes makes 7.4, paid as 7.
    if (titleOfflineParam == 0) titleOfflineParam = CommonUtil::ToFloat(CurrentTitle().offlineEarnMoneyParam);
    return Arithmetic::Truncate64(titleOfflineParam * 0.1F * static_cast<float>(minute));
}

float RoleManager::CalcOffLineLight(int minute, float titleOfflineParam) {
    if (minute <= 0) return 0;
    if (titleOfflineParam == 0) titleOfflineParam = CommonUtil::ToFloat(CurrentTitle().offlineEarnLightParam);
    // Unlike money, the fraction is kept: a rate of 2 over 37 minutes gives 0.74.
    return titleOfflineParam * 0.01F * static_cast<float>(minute);
}

// Without a bookcase there is nowhere to store anything.
std::int64_t RoleManager::OfflineCap() {
    // Money and light share this cap, the first '|' part of the bookcase's buff.
    const auto* bookcase = DataTable::FindFurnitureByNameAndLevel("Bookcase", HouseManage::S->GetBookCaseLevel());
    return CommonUtil::ToInt64(Utf8::Split(OrBlank(bookcase).buff, '|').front());
}

void RoleManager::AddStoredOfflineMoney(std::int64_t money) {
    // With 90 stored, 30 more and a cap of 100, the store ends at 100. A cap that has dropped
    // below the stored amount pulls the store down with it.
    TimeRecord().set_storedofflinemoney(
        std::min(Arithmetic::Add(TimeRecord().storedofflinemoney(), money), OfflineCap()));
}

void RoleManager::AddStoredOfflineLight(int light) {
    const std::int64_t sum = std::int64_t{TimeRecord().storedofflinelight()} + light;
    TimeRecord().set_storedofflinelight(Arithmetic::Saturate(std::min(sum, OfflineCap())));
}

// A clock set back keeps the last accrual where it was, so that setting it forward again pays no time twice.
void RoleManager::AccrueOfflineMoney(std::int64_t serverSeconds) {
    const std::int64_t last = TimeRecord().lastgetofflinemoneytime();
    // The first accrual earns nothing and just sets the starting time.
    if (last != neverAccrued) {
        if (serverSeconds < last) return TakeTitleRate();
        // Whole minutes count: 150 seconds give 2, and the other 30 are not carried over, because
        // the new time is stored below.
        const int minutes = Arithmetic::Saturate(Arithmetic::Subtract(serverSeconds, last) / 60);
        AddStoredOfflineMoney(CalcOffLineMoney(minutes, TimeRecord().currenttitleofflineparam()));
    }
    TimeRecord().set_lastgetofflinemoneytime(serverSeconds);
    TakeTitleRate();
}

void RoleManager::GetAllDingYueOffLineAward(Lifetime owner, Action callback, AwardType awardType, bool withAD) {
    const int multiple = withAD ? videoMultiple : 1;
    // The claim goes through even if the dialog that made it has closed meanwhile.
    SearchTimeStamp(Lifetime::Forever(), [=, this](std::int64_t milliseconds) {
        if (awardType == AwardType::Property) PayStoredLight(multiple);
        if (awardType == AwardType::Item) {
            AccrueOfflineMoney(milliseconds / 1000);
            PayStoredMoney(multiple);
        }
        TakeTitleRate();
        // Saved before the callback runs, so the claim is on record whether or not the owner is
        // still alive.
        ArchiveMgr::S->AutoSave("领取离线收益后");
        if (owner.Alive() && callback) callback();
    });
}

void RoleManager::InitOfflineAlert() {
    Node bubble = Scene::Find("OfflineDingYueAlert(Clone)");
    // A bubble already in the scene is used again; the pool is asked for one just when there is
    // none.
    if (!bubble) {
        bubble = ObjectPoolManager::Instance().GetObjcectFromPool(ObjectPoolSingle::OfflineDingYueAlert,
                                                                  OfflineDingYueAlert::templatePath, true);
    }
    if (bubble) bubble.GetOrAdd<OfflineDingYueAlert>()->Init();
}

void RoleManager::OnlineAddLight(int num) {
    Role::SetLight(Role::Light() + num);
}
