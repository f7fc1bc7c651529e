/*
 * Works out where one level of furniture stands and draws its card to match. StatusOf compares the
 * level with the number owned, then looks at the conditions and the delivery queue; InitShow
 * stores the result and adds a lock, a price or progress to the basic card. A click opens the
 * detail panel, which starts from the stored status, so the card must be drawn first.
 */
#include "home/shop/SingleLevelFurnitureView.h"

#include "config/DataTable.h"
#include "home/shop/FurnitureBuyHintPanel.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "rules/role/Role.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(SingleLevelFurnitureView);

using enum FurnitureUnlockStatus;

namespace {

// The house level applies to every kind. Only two kinds also read the condition field, one against
// fans and the other against the award count; elsewhere it is ignored here.
bool MeetsConditions(const FurnitureSetting& piece, FurnitureType type) {
    if (HouseManage::S->HouseLevel < CommonUtil::ToInt32(piece.houseLevel)) return false;
    if (type == FurnitureType::FansLetterBox) return Role::Fans >= CommonUtil::ToInt32(piece.condition);
    if (type == FurnitureType::RewardShowBox) return Role::JiangCount() >= CommonUtil::ToInt32(piece.condition);
    return true;
}

}  // namespace

// Levels are bought in order. With a next level of 3, level 2 is Using, level 1 is Holding and
// level 4 is Locked; only level 3 goes on to the conditions and the queue.
FurnitureUnlockStatus SingleLevelFurnitureView::StatusOf(const FurnitureSetting& piece) {
    const auto type = static_cast<FurnitureType>(CommonUtil::ToInt32(piece.type));
    const int next = HouseManage::S->GetOwnedCount(type);
    const int level = CommonUtil::ToInt32(piece.level);
    if (level < next) return level == next - 1 ? Using : Holding;
    if (level > next || !MeetsConditions(piece, type)) return Locked;
    if (!LevelUp::S->IsQueued(piece.name)) return CanBuy;
    // The field holds the name of the hurried piece, so other queued pieces stay Updating.
    return LevelUp::S->JiajuIsaccelerating == piece.name ? Accelerating : Updating;
}

void SingleLevelFurnitureView::InitShow() {
    const FurnitureSetting& piece = *furnitureSetting;
    unlockStatus = StatusOf(piece);
    ShowGoods(piece.showName, piece.uiName);
    // Shows the first part only: "a|b" gives "a". Without a "|", find returns npos and the whole
    // text is kept.
    txt_function.Set(piece.functionDes.substr(0, piece.functionDes.find('|')));
    img_sold.SetActive(unlockStatus == Using || unlockStatus == Holding);
    img_sold.Set(unlockStatus == Using ? "使用中" : "已拥有");

    const bool onTheWay = unlockStatus == Updating || unlockStatus == Accelerating;
    obj_onTheWay.SetActive(onTheWay);
    const std::string price = std::to_string(HouseManage::GetPrice(piece));
    if (unlockStatus == Locked) {
        ShowLocked(price);
    } else if (unlockStatus == CanBuy) {
        ShowPrice(price);
    } else if (onTheWay) {
        // Stands for a piece whose turn has not come: none of one unit done, which keeps the cover
        // full and the divisor above zero.
        constexpr WorkProgress waiting{.done = 0, .needed = 1};
        ShowProgress(LevelUp::S->IsBeingDelivered(piece.name) ? LevelUp::S->DeliveryProgress() : waiting);
    }
}

void SingleLevelFurnitureView::OnBtnClick() {
    // The card passes itself, so that the panel can take over its setting and status.
    PanelMgr::Instance().OpenPanel<FurnitureBuyHintPanel>(PanelParentType::None, *this);
}
