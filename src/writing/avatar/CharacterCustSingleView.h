#pragma once

#include <array>

#include "records/RoleInfo.pb.h"
#include "shell/panels/SingleViewBase.h"

// Draws an avatar from its parts, fitted into the node it is opened under. It keeps a copy of the record; whoever owns
// the record hands it again with Show after a change.
class CharacterCustSingleView : public SingleViewBase {
public:
    static constexpr float kNativeSize = 240;

    // Completes the copy with the default parts of its gender.
    void Init(const RoleData::CharacterCustData& avatar);
    void OnOpenIng() override;

    void Show(const RoleData::CharacterCustData& avatar);
    const RoleData::CharacterCustData& Shown() const { return shown; }

private:
    void DrawPart(const RoleData::CharacterCustPartData& part) const;
    void FitToParent() const;

    std::array<Image, 15> slots = BindSlots();
    RoleData::CharacterCustData shown;

    std::array<Image, 15> BindSlots() const;
};
