#pragma once

#include "shell/panels/SingleViewBase.h"

struct AwardData;

// One cost: an icon and "-count". A cost of nothing shows nothing.
class SingleConsumeView : public SingleViewBase {
public:
    void InitView(const AwardData& award);

private:
    Image img_icon = Bind("img_icon");
    Text txt_count = Bind("txt_count");
};
