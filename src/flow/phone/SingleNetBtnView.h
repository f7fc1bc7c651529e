#pragma once

#include "shell/panels/SingleViewBase.h"

class CellPhonePanel;

// A web site's icon and name in an open folder of the phone. A tap opens the site's page.
class SingleNetBtnView : public SingleViewBase {
public:
    void Init(int siteId, CellPhonePanel* phone);
    void OnOpenIng() override;

private:
    Button btn = Bind("btn");
    Image img_icon = Bind("img_icon");
    Text txt_name = Bind("txt_name");
    int netId = 0;
    Ref<CellPhonePanel> parentPanel;
};
