/*
 * Hands the row to the base class's Show, keyed by themeId.
 */
#include "career/rankings/WriterRangeNewBookSingleView.h"

REGISTER_COMPONENT(WriterRangeNewBookSingleView);

void WriterRangeNewBookSingleView::Init(const NewBookRankSingleData& row) {
    Show(row, row.themeId);
}
