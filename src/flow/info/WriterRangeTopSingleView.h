#pragma once

#include "rules/profile/RoleRank.h"
#include "shell/panels/SingleViewBase.h"

// One of the first three rows of the writers' wealth ranking, with its medal.
class WriterRangeTopSingleView : public SingleViewBase {
public:
    // Places 1 to 3.
    void Init(const RoleRank& row, int place, bool isPlayer);

private:
    Image img_icon = Bind("img_icon");
    Text txt_name = Bind("txt_name");
    Text txt_count = Bind("txt_count");
};
