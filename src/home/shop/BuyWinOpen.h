#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

class SingleBuyFurnitureView;
class SingleBuyHouseView;
class SingleHouseBuyView;

// The house and furniture shop: its tabbed window, and the purchases that its dialogs commit.
class BuyWinOpen : public Component {
public:
    static inline Ref<BuyWinOpen> S;

    void Awake() override;

    // The window, which stops game time. Page 0 has the houses, and the others the furniture by kind.
    void CreatBuyWin(int checkIndex);
    void CloseBuyWin();
    void CheckFurniture(int index);
    // Fills the pages anew.
    void OnShopClick();

    // Redraw the house cards with any open house dialog, and the furniture cards.
    void RefreshHouses();
    void RefreshFurniture();

    // The purchases. They take the money as given: the dialogs have checked it. Paying less than a house's full price
    // takes out a loan on the rest. With a video, the move or the delivery takes LevelUp::expressHours.
    void RentHouseconfirm(int money, bool withAd);
    void BuyHouseconfirm(int houseSettingId, int moneyPayed, int fullPrice, bool withAd);
    void BuyJiajuConfirm(const std::string& name, int settingId, int money, bool withAdWatched);

    Ref<SingleHouseBuyView> houseDialog;  // The one opened last.

private:
    void InitTabs(int checkIndex);
    void ShowPage(int index, bool shown) const;
    // The node that holds a page's rows.
    Node Shelf(int page) const;
    void FillFurniture();
    void FillHouses();
    void ClearGoods();
    void ShowMoney() const;

    Node Obj_theBuyWin;
    std::vector<Button> _tagBtnList;
    std::vector<Node> _contentList;
    int shownIndex = -1;
    std::vector<Ref<SingleBuyFurnitureView>> singleBuyFurnitureViewList;
    std::vector<Ref<SingleBuyHouseView>> singleBuyHouseViewList;
};
