#pragma once

#include "shell/panels/SingleViewBase.h"

// A book type in the new-book window.
class BookTypeSingleView : public SingleViewBase {
public:
    void Init(int typeId, Action onClick);
    void OnChoose(bool chosen) { img.SetSelected(chosen); }

private:
    Button img = Bind("img");
    Image img_icon = Bind("img_icon");
    Text txt_name = Bind("txt_name");
};
