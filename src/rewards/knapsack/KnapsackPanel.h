#pragma once

#include <vector>

#include "shell/panels/PanelBase.h"

class ItemView;

// The knapsack: the role's theme cards, its items and the account's items. It follows every gain and loss.
class KnapsackPanel : public PanelBase {
public:
    void OnOpenIng() override;
    void Clear() override;

private:
    enum class Tab { None, Themes, RoleItems, AccountItems };

    void SwitchTo(Tab tab);
    // Redraws the cells where they are while the tab holds the same stacks, and otherwise lists it anew.
    void ShowItems();
    void RemoveCells();

    Scroll scroll = Bind("scroll");
    Node trans_grid = Bind("trans_grid");
    Button btn_themeTag = Bind("btn_themeTag");
    Button btn_commonTag = Bind("btn_commonTag");
    Button btn_publicCommonTag = Bind("btn_publicCommonTag");
    Button btn_close = Bind("btn_close");
    Button btn_emptyClose = Bind("btn_emptyClose");

    Tab curTab = Tab::None;
    std::vector<Ref<ItemView>> curItemViewList;
};
