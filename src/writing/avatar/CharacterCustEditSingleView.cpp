/*
 * Fills one tab from the part kind given to Init, which must run before OnOpenIng since the icon
 * and the name both come from that kind.
 */
#include "writing/avatar/CharacterCustEditSingleView.h"

#include "shell/events/EventCenter.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(CharacterCustEditSingleView);

void CharacterCustEditSingleView::Init(CharacterCustType partKind, int index) {
    kind = partKind;
    transIndex = index;
}

void CharacterCustEditSingleView::OnOpenIng() {
    img_icon.SetSprite(PathConstant::characterCustIcon + EnumUtil::ToIconName(kind));
    txt_name.Set(EnumUtil::ToChineseName(kind));
    // Tabs start unselected; the editor panel's Select marks the right one afterwards.
    SetSelected(false);
    AddBtnListener(btn_type, [this] { EventCenter::Call<EventDef::CharacterCustomizationPanel_ChooseTheType>(this); });
}

void CharacterCustEditSingleView::SetSelected(bool selected) const {
    btn_type.SetSelected(selected);
}
