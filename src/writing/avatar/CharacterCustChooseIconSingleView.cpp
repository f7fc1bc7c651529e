/*
 * Lays out one picture cell from the parts-table row that Init stores, so Init must run before
 * OnOpenIng. Opening picks the picture or the empty marker, zooms and layers it, and leaves the
 * cell unmarked. A tap sends the cell itself with the event, and SetMarked and Tint restyle it
 * afterwards.
 */
#include "writing/avatar/CharacterCustChooseIconSingleView.h"

#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/PathConstant.h"
#include "writing/avatar/AvatarRules.h"

REGISTER_COMPONENT(CharacterCustChooseIconSingleView);

namespace {

// The table's offsets were set for a cell of this many units.
constexpr float kOffsetUnits = 98;

}  // namespace

void CharacterCustChooseIconSingleView::OnOpenIng() {
    const int kind = CommonUtil::ToInt32(row.type);
    const std::string sprite = AvatarRules::PartSprite(kind, row.iconName);
    // A picture that does not exist is treated like an empty icon name: the marker shows instead.
    const bool drawn = !sprite.empty() && Image::Exists(sprite);
    img_part.SetActive(drawn);
    img_none.SetActive(!drawn);
    if (drawn) img_part.SetSprite(sprite);

    const float scale = CommonUtil::ToFloat(row.scale);
    const CommonUtil::Vector3 offset = CommonUtil::ToVector3(row.offsetV3);
    // 96 / 98 shrinks the offsets to this cell: 49 becomes 48.
    const float units = kCellUnits / kOffsetUnits;
    // A scale of zero or less counts as unset and becomes 1.
    img_part.SetScale(scale > 0 ? scale : 1);
    img_part.SetPosition({offset.x * units, offset.y * units});

    PlaceFace(kind);
    img_plait.SetActive(EnumUtil::ShowPlaitOnCustChooseIcon(static_cast<CharacterCustType>(kind)));
    SetMarked(false);
    AddBtnListener(btn_icon, [this] { EventCenter::Call<EventDef::CharacterCustomizationPanel_ChooseTheIcon>(this); });
}

// Hair and clothes are shown on a face, in front of it or behind it as they are worn.
void CharacterCustChooseIconSingleView::PlaceFace(int kind) const {
    const int layer = EnumUtil::GetFixSiblingToFaceByCurType(static_cast<CharacterCustType>(kind));
    img_face.SetActive(layer >= 0);
    if (layer < 0) return;
    // Layer 0 puts the part at index 1 and the face at 2; a higher layer swaps them.
    img_face.SetSiblingIndex(layer == 0 ? 2 : 1);
    img_part.SetSiblingIndex(layer == 0 ? 1 : 2);
}

void CharacterCustChooseIconSingleView::SetMarked(bool marked) const {
    btn_icon.SetSelected(marked);
}

void CharacterCustChooseIconSingleView::Tint(const std::string& colour) const {
    img_part.SetColor(UIUtil::ToColor(colour));
}
