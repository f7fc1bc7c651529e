#pragma once

#include "career/rankings/RankRowView.h"
#include "rules/manager/RankRows.h"

// A row of the new-book ranking.
class WriterRangeNewBookSingleView : public RankRowView {
public:
    void Init(const NewBookRankSingleData& row);
};
