#pragma once

#include "shell/panels/PanelBase.h"

namespace RoleData {
class ItemData;
}

// A small card about one stack of items. Nothing in the game opens it at present.
class ItemTipsPanel : public PanelBase {
public:
    void Init(const RoleData::ItemData& itemData);
    void OnOpenIng() override;
    void Clear() override;

private:
    Node grid_tipsPro = Bind("grid_tipsPro");
    Text txt_tipsComponent = Bind("txt_tipsComponent");
    Button btn_closeTips = Bind("btn_closeTips");
};
