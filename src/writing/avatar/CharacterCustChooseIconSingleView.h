#pragma once

#include "config/rows/WritingRows.h"
#include "shell/panels/SingleViewBase.h"

// One picture the avatar editor offers for the chosen kind, zoomed in on the part. Tapping it raises
// CharacterCustomizationPanel_ChooseTheIcon.
class CharacterCustChooseIconSingleView : public SingleViewBase {
public:
    static constexpr float kCellUnits = 96;

    void Init(const CharacterCustSetting& part) { row = part; }
    void OnOpenIng() override;

    void SetMarked(bool marked) const;
    // Shows the picture in the colour the part has.
    void Tint(const std::string& colour) const;

    CharacterCustSetting row;

private:
    void PlaceFace(int kind) const;

    Button btn_icon = Bind("btn_icon");
    Node trans_window = Bind("trans_window");
    Image img_part = Bind("img_part");
    Image img_face = Bind("img_face");
    Image img_plait = Bind("img_plait");
    Node img_none = Bind("img_none");
};
