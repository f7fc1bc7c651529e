#include "career/tips/DashangCommentPanel.h"

REGISTER_COMPONENT(DashangCommentPanel);

void DashangCommentPanel::Init() {
    engine::NotBuilt();
}

void DashangCommentPanel::Init(const std::vector<AwardData>&) {
    engine::NotBuilt();
}
