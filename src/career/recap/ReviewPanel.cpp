#include "career/recap/ReviewPanel.h"

REGISTER_COMPONENT(ReviewPanel);

void ReviewPanel::Init(ReviewType, int64_t, int64_t, const std::vector<AwardData>&, bool) {
    engine::NotBuilt();
}
