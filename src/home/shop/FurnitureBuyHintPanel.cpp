/*
 * Shows one piece of furniture and takes its order. A card passes in the setting and status
 * through Init, which must run before the panel opens, and OnChangeStatus then picks the buttons
 * that fit. An order goes from BuyFurniture, which checks and asks, to OnBuy, which commits
 * through BuyWinOpen and closes. With a video, OnBuy waits for the FurnitureSuperBuy event instead
 * of following the answer directly.
 */
#include "home/shop/FurnitureBuyHintPanel.h"

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "home/shop/BuyWinOpen.h"
#include "home/shop/ConditionAndFunctionView.h"
#include "home/shop/SingleLevelFurnitureView.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "platform/ads/ADController.h"
#include "shell/display/UIUtil.h"
#include "shell/events/GameContext.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(FurnitureBuyHintPanel);

namespace {

// Chooses only the wording, which differs by kind; FindRefusal decides whether the top is reached.
const char* TopLevelRefusal(JiajuType type) {
    using enum FurnitureType;
    if (type == WorkTimeNotice) return "已经达到最高!";
    return type == Pat || type == FansLetterBox || type == RewardShowBox ? "已达到最大等级" : "已经达到最高等级！";
}

// Orders nothing by itself: the purchase is made when FurnitureSuperBuy reaches the listener set
// in OnOpenIng.
void AskForExpressVideo() {
    ADController::S->UserOptToWatchAd(ADRewardType::SuperBuyFurniture, "加速", "_家具购买急速送达",
                                      FreeADItemType::Logistics);
}

}  // namespace

// The first reason found is the one given: top level, then money, then the size of the house. A
// kind without a stored value is tested for money alone.
std::optional<std::string> FurnitureBuyHintPanel::FindRefusal(const FurnitureSetting& piece) {
    HouseManage& home = *HouseManage::S;
    const JiajuType type = FurnitureTypeOf(piece.name);
    const int* stored = home.FindStoredValue(type);
    // The count doubles as the next level to buy. With a highest level of 3, a count of 3 still
    // passes and a count of 4 is refused.
    if (stored && home.GetOwnedCount(type) > home.B.Of(type).highestLevel) return TopLevelRefusal(type);
    if (Main::Money() < HouseManage::GetPrice(piece)) return "钱不够啊！";
    // Equal values pass: in a house of level 2, a stored 2 is accepted and a 3 is refused.
    if (stored && *stored > home.HouseLevel) return "需要一个更大的屋子！";
    return std::nullopt;
}

// Keeps a pointer to the card's setting, not a copy, so the setting must outlive the panel. The
// status is the one the card last drew, and later messages replace it.
void FurnitureBuyHintPanel::Init(const SingleLevelFurnitureView& card) {
    furnitureSetting = card.furnitureSetting;
    unlockStatus = card.unlockStatus;
    GameContext::RigsterEvent<EventDef::FurnitureBuyHintPanel>(this);
}

void FurnitureBuyHintPanel::OnOpenIng() {
    // ShowPiece appends its lines, so lines from an earlier opening have to go first.
    Clear();
    EventCenter::AddListener<EventDef::FurnitureSuperBuy>(WhileOpen(), [this](bool withAd) { OnBuy(withAd); });
    PanelBase::OnOpenIng();
    ShowPiece();
    AddBtnListener(btn_buy, [this] { BuyFurniture(false); });
    AddBtnListener(btn_superBuy, [this] { BuyFurniture(true); });
    AddBtnListener(btn_accelerate, [this] { Acclelerate(); });
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    OnChangeStatus(unlockStatus);
}

void FurnitureBuyHintPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_conditionGrid);
}

// The same price goes to three labels, as each belongs to a different state of the panel.
// Conditions are added before functions, which puts them first in the grid.
void FurnitureBuyHintPanel::ShowPiece() const {
    const FurnitureSetting& piece = *furnitureSetting;
    img_icon.SetSprite(PathConstant::IconItemPath + piece.uiName);
    txt_name.Set(piece.showName);
    txt_des.Set(piece.des);
    for (const Text price : {tmp_price, tmp_priceOnSuperBuy, tmp_priceOnNotUnlock}) {
        price.Set(std::to_string(HouseManage::GetPrice(piece)));
    }
    using Line = ConditionAndFunctionView;
    Line::AddLines(trans_conditionGrid, UIUtil::ObjectFieldNameFilter(piece.conditionDes, piece),
                   Line::Kind::Condition);
    Line::AddLines(trans_conditionGrid, piece.functionDes, Line::Kind::Function);
}

void FurnitureBuyHintPanel::OnHandle(const FurnitureBuyHintPanelMessage& message) {
    if (message.type == TheMessageType::ChangeFurnitureUnlockStatus) OnChangeStatus(message.unlockStatus);
}

// Sets every status node on each call, so nothing stays visible from the previous status. Both
// delivery states also depend on the queue: the piece being delivered now gets its button, and one
// further back gets the waiting note.
void FurnitureBuyHintPanel::OnChangeStatus(FurnitureUnlockStatus status) {
    using enum FurnitureUnlockStatus;
    unlockStatus = status;
    const bool first = LevelUp::S->IsBeingDelivered(furnitureSetting->name);
    btn_unlock.SetActive(status == Locked);
    btn_buy.SetActive(status == CanBuy);
    btn_superBuy.SetActive(status == CanBuy);
    obj_using.SetActive(status == Using);
    obj_holding.SetActive(status == Holding);
    btn_accelerate.SetActive(status == Updating && first);
    btn_accelerating.SetActive(status == Accelerating && first);
    obj_wait.SetActive((status == Updating || status == Accelerating) && !first);
    // The percentage is read once per status change. It is blank for an accelerated piece and for
    // one that still waits its turn.
    txt_process.Set(status == Updating && first ? LevelUp::S->DeliveryProgress().Percent() : "");
}

// A refusal ends here with a notice, before any question or video, so the player is not asked to
// confirm an order that cannot be made.
void FurnitureBuyHintPanel::BuyFurniture(bool withAd) {
    if (const auto refusal = FindRefusal(*furnitureSetting)) return Tongzhi::S->CreatTongzhi(*refusal);
    const std::string question = fmt::format("确定要消耗{}元购买该家具{}吗？", HouseManage::GetPrice(*furnitureSetting),
                                             withAd ? "并观看广告缩短运送时间" : "");
    // The answer comes later and uses this panel, so the callback is tied to the time the panel is
    // open.
    PanelMgr::Instance().OpenCommonHint(
        question, "提示", WhileOpen().Guard([this, withAd] { withAd ? AskForExpressVideo() : OnBuy(false); }));
}

// Both ways of ordering end here; withAd only changes the delivery time that BuyJiajuConfirm
// picks.
void FurnitureBuyHintPanel::OnBuy(bool withAd) {
    const FurnitureSetting& piece = *furnitureSetting;
    BuyWinOpen::S->BuyJiajuConfirm(piece.name, CommonUtil::ToInt32(piece.id), HouseManage::GetPrice(piece), withAd);
    Close();
}

// Fj takes no piece as an argument, so the test first makes sure that the delivery under way is
// this one.
void FurnitureBuyHintPanel::Acclelerate() {
    if (!LevelUp::S->IsBeingDelivered(furnitureSetting->name)) {
        return PanelMgr::Instance().OpenFloatWindow("请等待其它家具升级完成");
    }
    LevelUp::S->Fj();
    Close();
}
