#pragma once

#include <functional>

#include "shell/panels/PanelBase.h"

namespace RoleData {
class CharacterCustData;
}

// The avatar editor. It works on a copy, and hands that back when the player saves.
class CharacterCustomizationPanel : public PanelBase {
public:
    using OnSaved = std::function<void(const RoleData::CharacterCustData&)>;

    // `forContributor` shows the export and upload tools.
    void Init(const RoleData::CharacterCustData& avatar, bool forContributor, OnSaved onSaved = {});
};
