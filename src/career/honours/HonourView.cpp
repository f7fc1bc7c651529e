#include "career/honours/HonourView.h"

REGISTER_COMPONENT(HonourView);

void HonourView::Init(const RoleData::BookHonourData&, int) {
    engine::NotBuilt();
}
