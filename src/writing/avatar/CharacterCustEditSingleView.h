#pragma once

#include "shell/panels/SingleViewBase.h"
#include "shell/util/GameEnums.h"

// One part kind's tab in the avatar editor. Tapping it raises CharacterCustomizationPanel_ChooseTheType.
class CharacterCustEditSingleView : public SingleViewBase {
public:
    // `transIndex` is its place among the editor's tabs.
    void Init(CharacterCustType kind, int transIndex);
    void OnOpenIng() override;

    void SetSelected(bool selected) const;

    CharacterCustType kind = CharacterCustType::None;
    int transIndex = 0;

private:
    Button btn_type = Bind("btn_type");
    Image img_icon = Bind("img_icon");
    Text txt_name = Bind("txt_name");
};
