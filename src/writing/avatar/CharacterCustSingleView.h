#pragma once

#include "shell/panels/SingleViewBase.h"

namespace RoleData {
class CharacterCustData;
}

// Draws an avatar from its parts.
class CharacterCustSingleView : public SingleViewBase {
public:
    void Init(const RoleData::CharacterCustData& avatar);
};
