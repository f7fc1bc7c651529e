#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// One entry of a recruitment section: an icon, a small title and its text, as tall as the text needs.
class SingleRecruitWriterContentView : public SingleViewBase {
public:
    void Init(const std::string& icon, const std::string& title, const std::string& content);

    float offsetY = node.Number("offsetY", 5);

private:
    Image img_icon = Bind("img_icon");
    Text txt_smallTitle = Bind("txt_smallTitle");
    Text txt_content = Bind("txt_content");
    float textTop = node.Number("textTop", 0);
};
