/*
 * Adds a switch to the question dialog that writes straight into the public settings. Init decides
 * which setting the switch stands for, and each tap inverts that stored flag and then shows the
 * mark from the stored value, so the two agree after a tap.
 */
#include "shell/dialogs/ToggleHintPanel.h"

#include "records/RoleDataModel.h"

REGISTER_COMPONENT(ToggleHintPanel);

void ToggleHintPanel::Init(HintData data, const std::string& toggleTxt, ToggleParam toggled) {
    // The base class takes over the data here, so it must not be read below this line.
    QuestionPanel::Init(std::move(data));
    txt_toggle.Set(toggleTxt);
    curToggleParam = toggled;
}

void ToggleHintPanel::OnOpenIng() {
    QuestionPanel::OnOpenIng();
    obj_toggle.SetActive(false);
    AddBtnListener(btn, [this] { OnToggle(); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
}

void ToggleHintPanel::OnToggle() {
    RoleData::PublicSettingData& settings = *RoleDataModel::Instance().GetPublicData().mutable_publicsetting();
    switch (curToggleParam) {
        case ToggleParam::OnUpgradeBookMention:
            settings.set_dontmentiononbookupgrade(!settings.dontmentiononbookupgrade());
            obj_toggle.SetActive(settings.dontmentiononbookupgrade());
            break;
        case ToggleParam::OnSelfCustNovelCharacterModeMention:
            settings.set_dontmentiononselfcustnovelmode(!settings.dontmentiononselfcustnovelmode());
            obj_toggle.SetActive(settings.dontmentiononselfcustnovelmode());
            break;
    }
}
