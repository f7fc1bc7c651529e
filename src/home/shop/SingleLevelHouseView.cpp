/*
 * Draws a house's shop card and opens the purchase panel on a click. InitShow sets name, picture
 * and status first, marks a house that has been reached and stops there; otherwise it picks one of
 * three looks: locked, move in progress, or a cover with its price.
 */
#include "home/shop/SingleLevelHouseView.h"

#include <array>

#include "config/DataTable.h"
#include "home/shop/SingleHouseBuyView.h"
#include "home/state/LevelUp.h"
#include "shell/display/UIUtil.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(SingleLevelHouseView);

void SingleLevelHouseView::InitShow() {
    const int moves = listing.MovesAway();
    ShowGoods(listing.Setting().name, listing.Setting().uiName);
    ShowStatus();
    node.SetFlag("reached", moves <= 0);
    if (moves <= 0) return;

    const bool priced = listing.CanBeRented() || listing.OffersLoan();
    const std::string price = priced ? UIUtil::ShowBigCount(listing.EntryPrice()) : "";
    node.SetString("priceCaption", listing.CanBeRented() ? "押金" : "首付");
    // Two moves away is locked even when the house is open. One move away and open shows the
    // running move's progress, or the price while no move is under way.
    if (moves > 1 || !listing.IsOpen()) {
        ShowLocked(price);
    } else if (LevelUp::S->HouseLevel) {
        ShowProgress(LevelUp::S->MoveProgress());
    } else {
        ShowCover(1);
        ShowPrice(price);
    }
}

void SingleLevelHouseView::ShowStatus() const {
    // Indexed by the numeric value of HouseStatus, so the order has to follow the enum; at()
    // throws for a value beyond these six.
    constexpr std::array names{"None", "Renting", "Moved", "Living", "Rend", "Moving"};
    const HouseStatus status = listing.Status();
    img_status.SetActive(status != HouseStatus::None);
    if (status == HouseStatus::None) return;
    img_status.SetSprite(
        fmt::format("{}img_sd_{}", PathConstant::houseStatusPath, names.at(static_cast<std::size_t>(status))));
}

void SingleLevelHouseView::OnBtnClick() {
    if (!listing.IsOpen()) return Tongzhi::S->CreatTongzhi("尚未开放，敬请期待~");
    PanelMgr& panels = PanelMgr::Instance();
    panels.OpenSingle<SingleHouseBuyView>(panels.GetPanelParent(PanelParentType::None), listing.Setting());
}
