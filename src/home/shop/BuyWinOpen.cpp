/*
 * Builds the shop window, with a page of houses and pages of furniture, and keeps its goods and
 * wallet up to date. CreatBuyWin removes the former window, makes a new one, sets up the tabs and
 * then fills the shelves; the tabs come first because the shelves are found through the page list
 * that InitTabs collects. The opened rows are kept in two lists, which the refresh methods walk
 * after a purchase and ClearGoods empties.
 */
#include "home/shop/BuyWinOpen.h"

#include <algorithm>
#include <map>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "home/shop/SingleBuyFurnitureView.h"
#include "home/shop/SingleBuyHouseView.h"
#include "home/shop/SingleHouseBuyView.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"

REGISTER_COMPONENT(BuyWinOpen);

namespace {

constexpr int housePage = 0;
constexpr int lastPage = 9;  // Also takes the kinds that have no page.
constexpr std::size_t cellsPerRow = 2;
constexpr float tabSlide = 12;
constexpr float tabSlideSeconds = 0.2F;

// Page numbers are positions in the window's content menu, so the two have to be kept in step. TV
// and Air share page 8, and a kind missing from the map goes to the last page.
int PageOf(FurnitureType type) {
    using enum FurnitureType;
    static const std::map<FurnitureType, int> pages{{WorkTimeNotice, 1},
                                                    {Bed, 2},
                                                    {Pad, 3},
                                                    {FansLetterBox, 4},
                                                    {Bookcase, 5},
                                                    {MobilePhone, 6},
                                                    {Pat, 7},
                                                    {TV, 8},
                                                    {Air, 8}};
    const auto found = pages.find(type);
    return found == pages.end() ? lastPage : found->second;
}

struct KindOnSale {
    FurnitureType type;
    std::vector<const FurnitureSetting*> pieces;
};

// In the order in which the kinds first occur in the table.
std::vector<KindOnSale> FurnitureOnSale() {
    std::vector<KindOnSale> kinds;
    // A kind gets its entry even if none of its pieces can be sold; its list is then empty and
    // OpenRows opens nothing for it. Pieces of level "-1" and locked ones are left out.
    for (const FurnitureSetting& piece : DataTable::FurnitureList()) {
        const auto type = static_cast<FurnitureType>(CommonUtil::ToInt32(piece.type));
        auto kind = std::ranges::find(kinds, type, &KindOnSale::type);
        if (kind == kinds.end()) kind = kinds.insert(kind, {type, {}});
        if (piece.level != "-1" && CommonUtil::ToInt32(piece.isLocked) != 1) kind->pieces.push_back(&piece);
    }
    return kinds;
}

// Cuts the goods into rows of two: five pieces give rows of 2, 2 and 1, the min keeping the last
// row inside the list. A missing shelf opens nothing. Rows are appended, because several kinds of
// furniture go into the same list one after another.
template <class Row, class Goods>
void OpenRows(Node shelf, const std::vector<Goods>& goods, std::vector<Ref<Row>>& rows) {
    for (std::size_t first = 0; shelf && first < goods.size(); first += cellsPerRow) {
        const std::size_t end = std::min(first + cellsPerRow, goods.size());
        rows.push_back(
            PanelMgr::Instance().OpenSingle<Row>(shelf, std::vector(goods.begin() + first, goods.begin() + end)));
    }
}

void PlayClick() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
}

}  // namespace

void BuyWinOpen::Awake() {
    S = this;
}

void BuyWinOpen::CreatBuyWin(int checkIndex) {
    // Must run while the page list still belongs to the old window, since ClearGoods closes the
    // rows by way of those pages.
    CloseBuyWin();
    Obj_theBuyWin = Node::Instantiate("House/BuyWin", Scene::Find("Event2"));
    Old::Event::SetThePostion(Obj_theBuyWin);
    UIUtil::PanelScale(Obj_theBuyWin.Require("Buys"));
    for (const char* wayOut : {"btn_close", "btn_emptyClose"}) {
        Button(Obj_theBuyWin.Require(wayOut)).OnClick(this, [this] {
            PlayClick();
            CloseBuyWin();
        });
    }
    InitTabs(checkIndex);
    OnShopClick();
}

void BuyWinOpen::CloseBuyWin() {
    ClearGoods();
    Obj_theBuyWin.Destroy();
}

void BuyWinOpen::InitTabs(int checkIndex) {
    // No page is shown yet. Without this, asking for the page that the previous window showed last
    // would return early and leave the new one blank.
    shownIndex = -1;
    _contentList = Obj_theBuyWin.Require("Buys/bg_1/ContentMenu").Children();
    for (const Node page : _contentList) page.SetActive(false);

    _tagBtnList.clear();
    for (const Node tab : Obj_theBuyWin.Require("Buys/bg_1/TagMenu").Children()) {
        // The size before the button is added is its position, and each handler keeps its own copy
        // of it.
        const int index = static_cast<int>(_tagBtnList.size());
        _tagBtnList.emplace_back(tab.Require("btn_tab")).OnClick(this, [this, index] {
            PlayClick();
            CheckFurniture(index);
        });
    }
    // A mismatch is only logged; ShowPage checks an index against both lists, so a tab without a
    // page does nothing worse than show none.
    if (_tagBtnList.size() != _contentList.size()) Log::Error("商品标签和商品内容数量不一致！");
    CheckFurniture(checkIndex);
}

// Hides the old page before showing the new. An index outside the lists hides the current page and
// shows nothing in its place.
void BuyWinOpen::CheckFurniture(int index) {
    if (index == shownIndex) return;
    ShowPage(shownIndex, false);
    ShowPage(index, true);
    shownIndex = index;
}

void BuyWinOpen::ShowPage(int index, bool shown) const {
    if (index < 0 || index >= std::ssize(_tagBtnList) || index >= std::ssize(_contentList)) return;
    const Button tab = _tagBtnList[index];
    tab.SetSelected(shown);
    // Ends a slide still under way, so that quick taps do not leave two movements pulling at the
    // same tab.
    Tween::KillAll(tab);
    Tween::MoveX(tab, shown ? tabSlide : 0, tabSlideSeconds);
    _contentList[index].SetActive(shown);
}

// Gives an empty node for a page that the window lacks, which OpenRows then skips. Only the upper
// end is checked, so callers must not pass a negative page.
Node BuyWinOpen::Shelf(int page) const {
    return page < std::ssize(_contentList) ? _contentList[page].Find("scrollView/Content") : Node();
}

void BuyWinOpen::OnShopClick() {
    PlayClick();
    // Empties the shelves before filling, or the goods would appear twice.
    ClearGoods();
    FillFurniture();
    FillHouses();
    ShowMoney();
}

void BuyWinOpen::FillFurniture() {
    for (const KindOnSale& kind : FurnitureOnSale()) {
        OpenRows(Shelf(PageOf(kind.type)), kind.pieces, singleBuyFurnitureViewList);
    }
}

void BuyWinOpen::FillHouses() {
    std::vector<const HouseSetting*> houses;
    for (const HouseSetting& house : DataTable::HouseList()) houses.push_back(&house);
    OpenRows(Shelf(housePage), houses, singleBuyHouseViewList);
}

void BuyWinOpen::ClearGoods() {
    for (int page = 0; page < std::ssize(_contentList); ++page) PanelMgr::Instance().CloseAllSingle(Shelf(page));
    singleBuyFurnitureViewList.clear();
    singleBuyHouseViewList.clear();
}

// The open house dialog is refreshed along with the rows, so both show the same state. Furniture
// rows are left alone; RefreshFurniture does those. Each ends with the wallet.
void BuyWinOpen::RefreshHouses() {
    if (houseDialog && houseDialog->IsOpen()) houseDialog->RefreshShow();
    for (const auto& row : singleBuyHouseViewList) {
        if (row) row->RefreshShow();
    }
    ShowMoney();
}

void BuyWinOpen::RefreshFurniture() {
    for (const auto& row : singleBuyFurnitureViewList) {
        if (row) row->RefreshShow();
    }
    ShowMoney();
}

void BuyWinOpen::ShowMoney() const {
    Text(Obj_theBuyWin.Search("txt_wallet")).Set(UIUtil::ShowBigCount(Main::Money()));
}
