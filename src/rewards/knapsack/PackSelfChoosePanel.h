#pragma once

#include <string>

#include "rewards/knapsack/PackSelfChooseSingleView.h"
#include "shell/panels/PanelBase.h"

// Lets the player pick one reward from a pack. The pack is already spent, so choosing is the only way out.
class PackSelfChoosePanel : public PanelBase {
public:
    // The entries are joined by "|", each "item:count:flag", where the flag 1 means the account's inventory.
    void Init(const std::string& entries, const std::string& description);
    void OnOpenIng() override;
    void Clear() override;

private:
    void CreateCells();
    void OnSingleClicked(PackSelfChooseSingleView* cell);
    void Confirm();

    Text txt_des = Bind("txt_des");
    Node trans_grid_singles = Bind("trans_grid_singles");
    Button btn_confirm = Bind("btn_confirm");

    std::string itemsInfo;
    std::string packContentDes;
    Ref<PackSelfChooseSingleView> curChosenSingle;
};
