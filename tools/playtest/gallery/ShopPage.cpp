/*
 * Pictures of the home shop and of the questions about rent and loans. Money and the home's levels
 * are set before the shop opens, so the same list can show offers and locked goods. Orders go
 * through the confirm methods of BuyWinOpen instead of taps, and LevelUp is called to complete a
 * move and a delivery, so no page waits for them to arrive.
 */
#include "flow/clock/Main.h"
#include "home/payments/LoanPayAskPanel.h"
#include "home/payments/RentPayAskPanel.h"
#include "home/shop/BuyWinOpen.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"

namespace {

// The shop must be open with the goods in view; the detail is closed again so that the next tap
// reaches the list.
void ShootDetail(const std::string& goods, const std::string& name) {
    Player::Tap(goods);
    Gallery::Shot(name);
    Player::Tap("trans_content/btn_close");
}

}  // namespace

GALLERY_PAGE(shop_houses) {
    Setups::StartRole({.money = 50'000'000});
    HouseManage::S->HouseLevel = 3;
    Player::Tap("btn_buy");
    Gallery::Shot("list");
    ShootDetail("豪华公寓", "offer");
    ShootDetail("总统套房", "locked");
    BuyWinOpen::S->RentHouseconfirm(120'000, false);
    LevelUp::S->HouseJindu = 14;
    // The list is already open when the move begins, so it must be rebuilt to show it. The
    // furniture page orders before opening the shop and needs no such call.
    BuyWinOpen::S->RefreshHouses();
    Gallery::Shot("moving");
    ShootDetail("豪华公寓", "moving-detail");
    LevelUp::S->HouseFinsh();
    BuyWinOpen::S->CloseBuyWin();
    Player::Wait(1);
    Gallery::Shot("moved");
}

GALLERY_PAGE(shop_furniture) {
    Setups::StartRole({.money = 86'000});
    HouseManage::S->HouseLevel = 3;
    HouseManage::S->DeskLevel = 1;
    BuyWinOpen::S->BuyJiajuConfirm("TV", 10015, 20'000, false);
    LevelUp::S->JiajuJindu = 15;
    Player::Tap("btn_buy");
    Player::Tap("tab_desk/btn_tab");
    Gallery::Shot("desks");
    ShootDetail("台式电脑", "offer");
    Player::Tap("tab_appliances/btn_tab");
    Gallery::Shot("appliances");
    ShootDetail("大头电视", "on-the-way");
    Player::Tap("tab_showBox/btn_tab");
    ShootDetail("玻璃展柜", "locked");
    BuyWinOpen::S->CloseBuyWin();
    LevelUp::S->JiajuFinsh();
    Player::Wait(1);
    Gallery::Shot("delivered");
}

GALLERY_PAGE(shop_payments) {
    Setups::StartRole({.money = 1'500});
    PanelMgr::Instance().OpenPanel<RentPayAskPanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Gallery::Shot("rent");
    Player::Tap("btn_dayPay");
    Setups::DismissNotices();

    Main::SetMoney(90'000'000);
    HouseManage::S->HouseLevel = 7;
    Player::Tap("btn_buy");
    ShootDetail("观景别墅", "villa");
    // 32 million is a fifth of the 160 million, and within the 90 million set above, which the
    // whole sum is not.
    BuyWinOpen::S->BuyHouseconfirm(10005, 32'000'000, 160'000'000, false);
    BuyWinOpen::S->CloseBuyWin();
    PanelMgr::Instance().OpenPanel<LoanPayAskPanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Player::Tap("slider_payment");
    Gallery::Shot("loan");
}
