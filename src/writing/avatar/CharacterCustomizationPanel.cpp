#include "writing/avatar/CharacterCustomizationPanel.h"

REGISTER_COMPONENT(CharacterCustomizationPanel);

void CharacterCustomizationPanel::Init(const RoleData::CharacterCustData&, bool, OnSaved) {
    engine::NotBuilt();
}
