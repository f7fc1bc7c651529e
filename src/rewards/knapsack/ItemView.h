#pragma once

#include "records/RoleInfo.pb.h"
#include "shell/panels/SingleViewBase.h"

// The cell of one stack of items. It shows a copy, so hand it the stack again after a change.
class ItemView : public SingleViewBase {
public:
    void Init(const RoleData::ItemData& data, bool fromKnapsack = false, bool isPublic = false);
    void OnOpenIng() override;

    void SetItemData(const RoleData::ItemData& data) { itemData = data; }
    // Draws the icon, and then the count.
    virtual void RefreshShow();
    virtual void ShowCount();

    RoleData::ItemData itemData;

protected:
    Image img_icon = Bind("img_icon");
    Text tmp_count = Bind("tmp_count");
    Button btn = Bind("btn");
    Node obj_redPoint = Bind("obj_redPoint");
    bool viewdFromKnapsack = false;
    bool fromPublicKnapsack = false;

private:
    void OnClick();

    Text txt_itemName = node.Find("txt_itemName");  // A tile may do without.
};
