/*
 * Keeps a completed copy of an avatar record and paints one image slot per part, the part's kind
 * being the slot's index. Init only stores the copy; OnOpenIng sizes the drawing and hands the
 * copy to Show, which later changes go through as well.
 */
#include "writing/avatar/CharacterCustSingleView.h"

#include <algorithm>

#include "records/RoleDataModel.h"
#include "shell/display/UIUtil.h"
#include "writing/avatar/AvatarRules.h"

REGISTER_COMPONENT(CharacterCustSingleView);

std::array<Image, 15> CharacterCustSingleView::BindSlots() const {
    std::array<Image, 15> found;
    for (int kind = 0; kind < static_cast<int>(found.size()); ++kind) found[kind] = Bind(fmt::format("part_{}", kind));
    return found;
}

void CharacterCustSingleView::Init(const RoleData::CharacterCustData& avatar) {
    shown = avatar;
    RoleDataModel::FillAllAvailableCharacterCustData(shown);
}

void CharacterCustSingleView::OnOpenIng() {
    FitToParent();
    Show(shown);
}

void CharacterCustSingleView::Show(const RoleData::CharacterCustData& avatar) {
    shown = avatar;
    RoleDataModel::FillAllAvailableCharacterCustData(shown);
    // Clearing all slots first hides the parts of the previous avatar whose kinds the new record
    // lacks.
    for (Image& slot : slots) slot.SetActive(false);
    for (const RoleData::CharacterCustPartData& part : shown.custparts()) DrawPart(part);
}

void CharacterCustSingleView::DrawPart(const RoleData::CharacterCustPartData& part) const {
    if (part.type() < 0 || part.type() >= static_cast<int>(slots.size())) return;
    const Image& slot = slots.at(part.type());
    const std::string sprite = AvatarRules::PartSprite(part.type(), part.iconname());
    // A part with no sprite name, or with no such picture, hides its slot.
    const bool drawn = !sprite.empty() && Image::Exists(sprite);
    slot.SetActive(drawn);
    if (drawn) slot.SetSprite(sprite);
    slot.SetColor(UIUtil::ToColor(part.colorhex()));
}

// The drawing is made at 240 units and scaled to the smaller side of its slot.
void CharacterCustSingleView::FitToParent() const {
    const Node parent = node.Parent();
    parent.SettleLayout();
    const Vec2 room = parent.Size();
    const float side = std::min(room.x, room.y);
    // A room of 300 by 180 gives 180 / 240 = 0.75; a parent without size keeps scale 1.
    node.SetScale(side > 0 ? side / kNativeSize : 1);
    node.SetPosition({0, 0});
}
