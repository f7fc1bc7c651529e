/*
 * Looks up a site's row by id, shows its icon and name, and hands a tap to the phone panel.
 */
#include "flow/phone/SingleNetBtnView.h"

#include "config/DataTable.h"
#include "flow/phone/CellPhonePanel.h"

REGISTER_COMPONENT(SingleNetBtnView);

void SingleNetBtnView::Init(int siteId, CellPhonePanel* phone) {
    netId = siteId;
    parentPanel = phone;
}

void SingleNetBtnView::OnOpenIng() {
    const BookNetSetting* site = DataTable::FindBookNet(netId);
    // An id without a row leaves both blank.
    img_icon.SetSprite(site ? CellPhonePanel::kSiteIconPath + site->iconName : "");
    txt_name.Set(site ? site->name : "");
    AddBtnListener(btn, [this] {
        if (parentPanel) parentPanel->OpenNet(netId);
    });
}
