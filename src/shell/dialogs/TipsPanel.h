#pragma once

#include "shell/dialogs/DialogRequests.h"
#include "shell/panels/PanelBase.h"

// The tooltip of an item, a property or a free text. It hangs from a world position, moved as far as it takes to
// stay on the screen, and any tap closes it.
class TipsPanel : public PanelBase {
public:
    void Init(const TipsData& data, Vec2 pos);
    void OnOpenIng() override;

private:
    void ShowContent();
    void Place();

    Button btn_emptyClose = Bind("btn_emptyClose");
    Text txt_name = Bind("txt_name");
    Text txt_des = Bind("txt_des");
    Image img_icon = Bind("img_icon");
    const std::string defaultName = txt_name.Get();
    const std::string defaultIcon = img_icon.Sprite();
    TipsData tipsData;
    Vec2 contentPos;
};
