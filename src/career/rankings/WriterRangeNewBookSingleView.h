#pragma once

#include "rules/manager/RankRows.h"
#include "shell/panels/SingleViewBase.h"

// A row of the new-book ranking.
class WriterRangeNewBookSingleView : public SingleViewBase {
public:
    void Init(const NewBookRankSingleData& row);
};
