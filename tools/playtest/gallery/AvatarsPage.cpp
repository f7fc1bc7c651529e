/*
 * Pictures twenty random avatars for each gender on a contact sheet, then the avatar editor opened
 * in two ways. The sheets get their avatars from AnyAvatar, which draws the parts first and then
 * recolours them kind by kind. Each sheet is destroyed after its picture, so the second gender is
 * not drawn over the first.
 */
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/Utf8.h"
#include "writing/avatar/AvatarRules.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/avatar/CharacterCustomizationPanel.h"

namespace {

// Any picture with any colour of its palette: every one of them must still look like a person.
RoleData::CharacterCustData AnyAvatar(int gender) {
    RoleData::CharacterCustData avatar = AvatarRules::NewAvatar(gender);
    AvatarRules::DrawRandomParts(avatar);
    for (const CharacterCustType kind : AvatarRules::EditorKinds(gender)) {
        if (!AvatarRules::HasColourRow(kind, gender)) continue;
        // A kind with no colours of its own borrows the palette of the kind it is bound to.
        // SetColour still gets the kind itself, not the holder.
        const CharacterCustType holder = EnumUtil::IsColorable(kind) ? kind : EnumUtil::GetBindingType(kind, gender);
        const auto palette = Utf8::Split(EnumUtil::ToAvailableColorHexStr(holder), '|');
        // The upper bound passed is the palette's size, so the pick relies on Range leaving that
        // bound out; at() throws on an index past the end.
        AvatarRules::SetColour(avatar, kind, palette.at(Random::Range(0, static_cast<int>(palette.size()))));
    }
    return avatar;
}

void ContactSheet(int gender) {
    const Node sheet = Node::Instantiate("Kit/Samples/RowList", Scene::Find("Canvas/Panel"));
    const Node frame = sheet.Require("trans_content");
    constexpr int columns = 4;
    constexpr float cell = 108;
    for (int i = 0; i < 20; ++i) {
        const Node slot = Node::Create(fmt::format("cell{}", i), frame);
        slot.SetSize({cell, cell});
        // Twenty cells in four columns make five rows centred on the frame. Cell 0 lands at (-162,
        // 312) and cell 19, in column 3 of row 4, at (162, -312). The extra 48 leaves a gap
        // between rows.
        slot.SetPosition({(i % columns - 1.5F) * cell, (2 - i / columns) * (cell + 48)});
        PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(slot, AnyAvatar(gender));
    }
    Player::Wait(0.3F);
    Gallery::Shot(gender == 0 ? "male" : "female");
    sheet.Destroy();
}

}  // namespace

GALLERY_PAGE(avatarSheet) {
    Setups::StartRole();
    ContactSheet(0);
    ContactSheet(1);
}

GALLERY_PAGE(avatarEditor) {
    Setups::StartRole();
    RoleData::CharacterCustData avatar = AvatarRules::NewAvatar(1);
    AvatarRules::DrawRandomParts(avatar);
    PanelMgr::Instance().OpenPanel<CharacterCustomizationPanel>(PanelParentType::None, avatar, false);
    Player::Wait(0.5F);
    Gallery::Shot("fringe");
    Player::Tap("眼睛");
    Player::Tap("btn_color");
    Player::Wait(0.5F);
    Gallery::Shot("eyeColours");
    Player::Tap("btn_closeColors");
    Player::Tap("btn_close");

    // The first editor is closed by now, so the taps below reach this one. It starts from blank
    // avatar data and with the last flag on, where the first had a drawn avatar and the flag off.
    PanelMgr::Instance().OpenPanel<CharacterCustomizationPanel>(PanelParentType::None, RoleData::CharacterCustData{},
                                                                true);
    Player::Wait(0.5F);
    Player::Tap("服饰");
    Gallery::Shot("contributor");
}
