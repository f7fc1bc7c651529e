#include "writing/details/BookPanel.h"

REGISTER_COMPONENT(BookPanel);

void BookPanel::Init(bool, const RoleData::FinishBookData*, bool) {
    engine::NotBuilt();
}

void BookPanel::Init(bool, const RoleData::FinishBookData*, bool, const std::vector<AwardData>&) {
    engine::NotBuilt();
}
