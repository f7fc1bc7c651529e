#include "writing/avatar/CharacterCustSingleView.h"

REGISTER_COMPONENT(CharacterCustSingleView);

void CharacterCustSingleView::Init(const RoleData::CharacterCustData&) {
    engine::NotBuilt();
}
