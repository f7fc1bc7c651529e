#include "career/movie/MovieSummaryPanel.h"

REGISTER_COMPONENT(MovieSummaryPanel);

void MovieSummaryPanel::Init(int64_t, const std::vector<AwardData>&) {
    engine::NotBuilt();
}
