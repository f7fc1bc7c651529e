/*
 * A RankRowView row with two bound parts of its own, both set once per Init call.
 */
#pragma once

#include "career/rankings/RankRowView.h"
#include "rules/manager/RankRows.h"

// A row of the month-ticket ranking.
class WriterRangeMoonCardSingleView : public RankRowView {
public:
    void Init(const MoonCardRangeData& row);

private:
    Text txt_count = Bind("txt_count");
    Node moonCardTittle = Bind("moonCardTittle");
};
