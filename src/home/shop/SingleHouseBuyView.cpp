/*
 * Runs the dialog for one house. Opening it fills in the fixed details, binds the buttons, and
 * lets SetBtnStatus choose between offers, a way to hurry the move, and a reason for refusal. A
 * click on an offer goes through AskToPay to OnHouseRent or OnHouseBuy, which commit through
 * BuyWinOpen and close; with a video, these wait for an event instead. The slider and the loan
 * buttons share downpayments, which ShowPayment keeps up to date.
 */
#include "home/shop/SingleHouseBuyView.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/shop/BuyWinOpen.h"
#include "home/shop/ConditionAndFunctionView.h"
#include "home/state/LevelUp.h"
#include "platform/ads/ADController.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(SingleHouseBuyView);

namespace {

// Added to the end of the deal in AskToPay's question, hence the leading "and".
constexpr const char* withVideo = "并观看广告缩短搬家时间";

// Fixed text. The offers themselves follow the house settings, so a change there does not change
// these words.
constexpr const char* housingRules =
    "　　一级到四级房间既可以租赁，也可以全款购买，而五级房间只能购买，同时只有五级房间可以贷款购买;\n"
    "　　无论是全款还是贷款购买一个房间，该房间都会变成<color=#2AA4AE>已持有</color>状态，同时，"
    "如果该房间已经提前被你租过，或者你入住了下一等级的房间，房东都会退返你之前租房的押金;\n"
    "　　你持有的没有在住的房屋中，最高级的将会出租给你的编辑，同时编辑也会帮你管理其他房屋，即替你收取租客的押金，"
    "并在每月<color=#2AA4AE>十号</color>将她自己以及其他的租客的房租上缴于你; \n"
    "　　在你欠有房贷或搬家期间，你将无法进行租房购房，也无法将在住的已购房屋出租;\n"
    "　　在贷款买房的下月<color=#2AA4AE>五号</color>开始，银行将会向你收取每一期的房贷，请在该日到来前做好还贷准备;\n"
    "　　另外，还贷的利息取决于你欠下的总金额，<color=#2AA4AE>还的期数越多，之后需要还的利息也就越少</color>。\n";

void Introduce() {
    constexpr int alignLeft = 1;
    PanelMgr::Instance().OpenTipsHint("说明", housingRules, true, alignLeft);
}

// Does nothing when no move is under way.
void OnADClick() {
    if (LevelUp::S->HouseLevel) LevelUp::S->Fh();
}

// The reward type is what tells a rental from a purchase; the rest of the request is the same for
// both.
void AskForExpressVideo(const char* rewardType) {
    ADController::S->UserOptToWatchAd(rewardType, "加速", "_房屋购买急速搬家", FreeADItemType::Logistics);
}

}  // namespace

void SingleHouseBuyView::OnOpenIng() {
    UIUtil::PanelScale(trans_content);
    // ShowHouse appends lines to the grid, so it has to be emptied first.
    Clear();
    // Lets the shop find this dialog when it redraws the houses.
    BuyWinOpen::S->houseDialog = this;
    EventCenter::AddListener<EventDef::HouseSuperRent>(WhileOpen(), [this](bool withAd) { OnHouseRent(withAd); });
    // The payment is read when the event arrives, so it is the one ShowPayment stored last. Only
    // the slider's offer has a video version; the plain purchase in full has none.
    EventCenter::AddListener<EventDef::HouseSuperBuy>(WhileOpen(),
                                                      [this](bool withAd) { OnHouseBuy(downpayments, withAd); });
    EventCenter::AddListener<EventDef::OnHouseAccelerating>(BuyWinOpen::S->node,
                                                            [] { BuyWinOpen::S->RefreshHouses(); });
    ShowHouse();
    BindButtons();
    RefreshShow();
}

void SingleHouseBuyView::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_conditionGrid);
}

void SingleHouseBuyView::RefreshShow() {
    SetBtnStatus();
    ShowProcess();
}

// Draws what stays the same while the dialog is open; RefreshShow handles the rest. The entry
// price is for a house still out of reach.
void SingleHouseBuyView::ShowHouse() const {
    const HouseSetting& house = listing.Setting();
    img_icon.SetSprite(PathConstant::IconItemPath + house.uiName);
    txt_title.Set(house.name);
    txt_des.Set(house.des);
    for (const Text price : {tmp_priceOnRent, tmp_priceOnSuperRent}) price.Set(std::to_string(listing.Deposit()));
    tmp_priceOnBuy.Set(std::to_string(listing.FullPrice()));
    tmp_priceOnNotUnlock.Set(std::to_string(listing.EntryPrice()));
    ConditionAndFunctionView::AddLines(trans_conditionGrid,
                                       UIUtil::ObjectFieldNameFilter(house.functionAndCondition, house),
                                       ConditionAndFunctionView::Kind::Function);
}

void SingleHouseBuyView::BindButtons() {
    AddBtnListener(Bind("btn_rent"), [this] { OnRentBtnClick(false); });
    AddBtnListener(Bind("btn_superRent"), [this] { OnRentBtnClick(true); });
    AddBtnListener(Bind("btn_loanBuy"), [this] { OnLoanBuyBtnClick(false); });
    AddBtnListener(Bind("btn_superLoanBuy"), [this] { OnLoanBuyBtnClick(true); });
    AddBtnListener(Bind("btn_buy"), [this] { OnBuyBtnClick(); });
    AddBtnListener(btn_accelerate, OnADClick);
    AddBtnListener(Bind("btn_ruleTips"), Introduce);
    AddBtnListener(
        Bind("btn_emptyClose"), [this] { Closed(); }, false);
    AddBtnListener(Bind("btn_close"), [this] { Closed(); });
    slider_loanPayment.OnChanged(WhileOpen(), [this](float value) { ShowPayment(value); });
}

// Hides every offer, then shows what the first matching case allows. The order of the cases
// decides the outcome, since a house can fit several of them.
void SingleHouseBuyView::SetBtnStatus() {
    for (const Node offer :
         {trans_rent, trans_loanBuy, trans_buy, trans_cannotBuy, Node(btn_accelerate), Node(btn_NotAvailable)}) {
        offer.SetActive(false);
    }
    const LevelUp& move = *LevelUp::S;
    const bool owned = listing.IsOwned();
    // Buying the next house makes it owned at once and starts the move. This case must therefore
    // come before the plain ownership test, which would hide the button that hurries the move.
    if (listing.MovesAway() == 1 && (owned || move.HouseLevel)) {
        if (move.houseIsaccelerating) return ShowNotAvailable("正在快速搬往该房屋");
        return btn_accelerate.SetActive(true);
    }
    if (owned) return ShowNotAvailable("已持有该房屋");
    // Houses more than one move ahead cannot be had yet, whatever the money.
    if (listing.MovesAway() > 1) return trans_cannotBuy.SetActive(true);
    // The house being moved to was dealt with above, so a move still running here leads to another
    // one.
    if (move.HouseLevel) return ShowNotAvailable("正在搬往其他房屋");
    // Comes before the offers because a new loan would overwrite the record of the one being
    // repaid.
    if (RoleManager::Instance().CheckIfIsRepayingTheHouseLoan()) return ShowNotAvailable("信用不足，请还完房贷");
    ShowOffers();
}

// Only the next house can be rented. The present one, if rented, and those left behind can still
// be bought.
void SingleHouseBuyView::ShowOffers() {
    trans_rent.SetActive(listing.MovesAway() == 1 && listing.CanBeRented());
    trans_loanBuy.SetActive(listing.OffersLoan());
    trans_buy.SetActive(true);
    slider_loanPayment.SetValue(0, false);
    // Called directly, so that the amount and labels are right whether or not SetValue reports a
    // change.
    ShowPayment(0);
}

void SingleHouseBuyView::ShowNotAvailable(const std::string& reason) const {
    btn_NotAvailable.SetActive(true);
    btn_NotAvailable.SetText(reason);
}

// At a price of 100000, a slider at 25 gives 0.2 + 0.8 * 0.25 = 0.4, so 40000 is due now.
// Comparing amounts rather than slider positions also gives the full-payment wording to a house
// without a loan.
void SingleHouseBuyView::ShowPayment(float sliderValue) {
    downpayments = listing.DownPayment(sliderValue);
    const bool inFull = downpayments == listing.FullPrice();
    tmp_loanBuy.Set(inFull ? "全款购买" : "首付购买");
    tmp_loanAdBuy.Set(inFull ? "全款急购" : "首付急购");
    for (const Text price : {tmp_priceOnLoanBuy, tmp_priceOnSuperLoanBuy}) price.Set(std::to_string(downpayments));
}

// A locked house is fully covered and one being moved into is covered by what remains: at 30
// percent done, 0.7. The two cannot coincide, as Moving means exactly one move away.
void SingleHouseBuyView::ShowProcess() const {
    const bool locked = listing.MovesAway() > 1;
    const bool movingIn = listing.Status() == HouseStatus::Moving;
    const WorkProgress move = LevelUp::S->MoveProgress();
    trans_building.SetActive(locked || movingIn);
    txt_building.Set(locked ? "未解锁" : "建造中");
    txt_process.Set(movingIn ? move.Percent() : "");
    img_processMask.SetFill(locked ? 1 : movingIn ? 1 - move.Share() : 0);
}

void SingleHouseBuyView::OnRentBtnClick(bool withAd) {
    AskToPay(listing.Deposit(), fmt::format("押金租用房屋{}", withAd ? withVideo : ""),
             [this, withAd] { withAd ? AskForExpressVideo(ADRewardType::SuperRentHouse) : OnHouseRent(false); });
}

// Only the amount due now is checked against the player's money, not the full price.
void SingleHouseBuyView::OnLoanBuyBtnClick(bool withAd) {
    const char* share = downpayments == listing.FullPrice() ? "全款" : "首付";
    AskToPay(downpayments, fmt::format("{}购买房屋{}", share, withAd ? withVideo : ""), [this, withAd] {
        withAd ? AskForExpressVideo(ADRewardType::SuperBuyHouse) : OnHouseBuy(downpayments, false);
    });
}

// Ignores the slider, so this purchase never takes a loan.
void SingleHouseBuyView::OnBuyBtnClick() {
    AskToPay(listing.FullPrice(), "全款购买房屋", [this] { OnHouseBuy(listing.FullPrice(), false); });
}

// Having exactly the amount is enough. The answer comes later, so the callback is tied to the time
// the dialog is open.
void SingleHouseBuyView::AskToPay(int amount, const std::string& deal, Action onAgreed) const {
    if (Main::Money() < amount) return Tongzhi::S->CreatTongzhi("钱不够啊！");
    PanelMgr::Instance().OpenCommonHint(fmt::format("确定要支付{}元{}吗？", amount, deal), "提示",
                                        WhileOpen().Guard(std::move(onAgreed)));
}

void SingleHouseBuyView::OnHouseRent(bool withAd) {
    BuyWinOpen::S->RentHouseconfirm(listing.Deposit(), withAd);
    Closed();
}

// Passes both amounts because their difference becomes the loan: 40000 paid of 100000 borrows
// 60000. A payment in full borrows nothing.
void SingleHouseBuyView::OnHouseBuy(int payment, bool withAd) {
    BuyWinOpen::S->BuyHouseconfirm(listing.Id(), payment, listing.FullPrice(), withAd);
    Closed();
}
