/*
 * Fills a ranking row through the base class's Show, then sets the first-place node and the count
 * text.
 */
#include "career/rankings/WriterRangeMoonCardSingleView.h"

REGISTER_COMPONENT(WriterRangeMoonCardSingleView);

void WriterRangeMoonCardSingleView::Init(const MoonCardRangeData& row) {
    Show(row, row.fitId);
    moonCardTittle.SetActive(row.range == 1);
    // 12005 reads 12,005: the {:03} keeps the zeros of the remainder.
    txt_count.Set(row.count < 1000 ? std::to_string(row.count)
                                   : fmt::format("{},{:03}", row.count / 1000, row.count % 1000));
}
