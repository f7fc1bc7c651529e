#include "career/rankings/WriterRangeMoonCardSingleView.h"

REGISTER_COMPONENT(WriterRangeMoonCardSingleView);

void WriterRangeMoonCardSingleView::Init(const MoonCardRangeData&) {
    engine::NotBuilt();
}
