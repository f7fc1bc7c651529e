/*
 * Shows a site's icon, found by name under the phone's picture folder.
 */
#include "flow/phone/IconInFolderView.h"

#include "flow/phone/CellPhonePanel.h"

REGISTER_COMPONENT(IconInFolderView);

void IconInFolderView::Init(const std::string& iconName) {
    img_icon.SetSprite(CellPhonePanel::kSiteIconPath + iconName);
}
