#pragma once

#include "shell/panels/PanelBase.h"

// Describes an item of the knapsack, and offers to use a supply or a red packet.
class ItemHandlePanel : public PanelBase {
public:
    void Init(int settingId, bool isPublic);
    void OnOpenIng() override;

private:
    void ShowItem();
    void ShowCount();
    void Use();

    Text txt_itemName = Bind("txt_itemName");
    Text txt_itemType = Bind("txt_itemType");
    Text txt_itemDes = Bind("txt_itemDes");
    Text txt_holdCount = Bind("txt_holdCount");
    Image img_itemIcon = Bind("img_itemIcon");
    Button btn_use = Bind("btn_use");
    Button btn_close = Bind("btn_closeItem");
    Button btn_emptyClose = Bind("btn_emptyClose");

    int itemSettingId = 0;
    bool fromPublicKnapsack = false;
};
