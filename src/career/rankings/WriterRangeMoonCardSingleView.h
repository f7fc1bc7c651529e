#pragma once

#include "rules/manager/RankRows.h"
#include "shell/panels/SingleViewBase.h"

// A row of the month-ticket ranking.
class WriterRangeMoonCardSingleView : public SingleViewBase {
public:
    void Init(const MoonCardRangeData& row);
};
