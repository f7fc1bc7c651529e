#pragma once

#include "rules/profile/RoleRank.h"
#include "shell/panels/SingleViewBase.h"

// A row of the writers' wealth ranking below the medals.
class WriterRangeCommonSingleView : public SingleViewBase {
public:
    void Init(const RoleRank& row, int place, bool isPlayer);

private:
    Text txt_range = Bind("txt_range");
    Text txt_name = Bind("txt_name");
    Text txt_count = Bind("txt_count");
};
