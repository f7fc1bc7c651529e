#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// One section of a site's recruitment page: a title over its entries. It grows to hold them.
class SingleRecruitView : public SingleViewBase {
public:
    // The last three are lists joined by "|", one element an entry.
    void Init(const std::string& title, const std::string& icons, const std::string& smallTitles,
              const std::string& contents);
    void OnOpenIng() override;
    void Clear() override;

private:
    Text txt_title = Bind("txt_title");
    Node trans_entries = Bind("trans_entries");
    Node img_contentBg = Bind("img_contentBg");
    float offsetY = node.Number("offsetY", 50);
    std::string bigTitleName, iconName, smallTitle, smallContent;
};
