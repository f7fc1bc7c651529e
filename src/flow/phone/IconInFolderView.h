#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// A web site's small icon inside a folder of the phone's home screen.
class IconInFolderView : public SingleViewBase {
public:
    void Init(const std::string& iconName);

private:
    Image img_icon = Bind("img_icon");
};
