#pragma once

#include <string>

#include "shell/panels/PanelBase.h"

// A poster from the wall at full size, with a link to what it promotes.
class AdPostPanel : public PanelBase {
public:
    static constexpr int poster = 0;
    static constexpr int promotion = 1;

    void Init(int postType) { postTypeIndex = postType; }
    void OnOpenIng() override;

private:
    void ShowPicture(const std::string& url, const char* linkKey);
    void GotoUrl();

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_gotoUrl = Bind("btn_gotoUrl");
    Text txt_goto = Bind("txt_goto");
    Text txt_GotAward = Bind("txt_GotAward");
    Image img_post = Bind("img_post");

    std::string gotoUrl;
    int postTypeIndex = poster;
};
