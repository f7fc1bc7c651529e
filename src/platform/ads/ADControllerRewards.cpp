/*
 * Turns the name of a granted reward into its effect. HandleReward calls PayReward, which finds
 * the name in a table of functions without arguments; these raise events or call the objects
 * concerned. The lottery is handled ahead of the table because its event must also tell how it was
 * paid for.
 */
#include <map>

#include "flow/clock/OldEvent.h"
#include "home/activities/LightandStudy.h"
#include "home/shop/BuyWinOpen.h"
#include "home/state/LevelUp.h"
#include "platform/ads/ADController.h"
#include "shell/events/EventCenter.h"
#include "writing/strategy/CCC.h"

namespace {

// The factor is a template argument because the table holds plain function pointers, which cannot
// carry a value. It is set before the activity is created, so that it is in place when work
// starts.
template <int Factor>
void StartActivity() {
    LightandStudy::S->Beishu = Factor;
    LightandStudy::S->CreatWorking();
}

void FinishMove() {
    LevelUp::S->RushMove();
    EventCenter::Call<EventDef::OnHouseAccelerating>();
    // AdvertisementHintPanel listens for this event and closes on it; without it the dialog would
    // stay open after the payout.
    EventCenter::Call<EventDef::OnAdHintClosed>();
}

void FinishDelivery() {
    LevelUp::S->RushDelivery();
    BuyWinOpen::S->CloseBuyWin();
    EventCenter::Call<EventDef::OnAdHintClosed>();
}

void TakeAllStrategies() {
    // Without a CCC instance the payout has no effect.
    if (CCC::S) CCC::S->ChoosedAllFunction();
}

void Rename() {
    EventCenter::Call<EventDef::ResetRoleName>();
    EventCenter::Call<EventDef::OnAdHintClosed>();
}

void PlayPhoneGame() {
    EventCenter::Call<EventDef::PlayGamePanel>({.type = TheMessageType::FinishWatchPlayGameAD});
}

// Looked up by the text of the name, not by its address. The keys are views of string literals,
// which live as long as the program.
const std::map<std::string_view, void (*)()> payouts{
    {ADRewardType::EARNMONEY, StartActivity<3>},
    {ADRewardType::LightUP, StartActivity<3>},
    {ADRewardType::SkillUP, StartActivity<2>},
    {ADRewardType::HouseFinsh, FinishMove},
    {ADRewardType::JiajuFinsh, FinishDelivery},
    {ADRewardType::MoneyHelp, [] { Old::Event::S->AfterMoneyHelp(); }},
    {ADRewardType::PlayGame, PlayPhoneGame},
    {ADRewardType::ChapterFunction, TakeAllStrategies},
    {ADRewardType::SuperUpgradeTheme, [] { EventCenter::Call<EventDef::ThemeSuperUpgrade>(); }},
    {ADRewardType::ResetRoleName, Rename},
    {ADRewardType::SuperBuyFurniture, [] { EventCenter::Call<EventDef::FurnitureSuperBuy>(true); }},
    {ADRewardType::SuperRentHouse, [] { EventCenter::Call<EventDef::HouseSuperRent>(true); }},
    {ADRewardType::SuperBuyHouse, [] { EventCenter::Call<EventDef::HouseSuperBuy>(true); }},
    {ADRewardType::LoanPaidByFangdong, [] { EventCenter::Call<EventDef::OnLoanPaidByFangdong>(); }},
    {ADRewardType::SuperRdmEcounterAward, [] { EventCenter::Call<EventDef::RdmEncountSupperAward>(); }},
    {ADRewardType::SuperOfflineEarnAward, [] { EventCenter::Call<EventDef::OfflineEarnGet>(); }},
};

}  // namespace

void ADController::PayReward(const std::string& rewardType, bool byVideo) {
    if (rewardType == ADRewardType::OpenGFLotteryPanel) {
        // The argument is true when a coupon paid and false after a video.
        EventCenter::Call<EventDef::OnGFLotteryPanelOpened>(!byVideo);
    } else if (const auto payout = payouts.find(rewardType); payout != payouts.end()) {
        // A name missing from the table, such as the empty one, pays nothing and raises no error.
        payout->second();
    }
}
