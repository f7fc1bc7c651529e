/*
 * Fills one entry and fits its height to the text.
 */
#include "flow/phone/SingleRecruitWriterContentView.h"

#include "flow/phone/CellPhonePanel.h"
#include "shell/display/LanguageUtil.h"

REGISTER_COMPONENT(SingleRecruitWriterContentView);

void SingleRecruitWriterContentView::Init(const std::string& icon, const std::string& title,
                                          const std::string& content) {
    txt_smallTitle.Set(title);
    img_icon.SetSprite(icon.empty() ? "" : CellPhonePanel::kSiteIconPath + icon);
    LanguageUtil::SetText(txt_content, content);
    // Measured after the text is set, since the height depends on it: textTop 30, text 40 and
    // offsetY 5 give 75.
    node.SetHeight(textTop + txt_content.PreferredHeight() + offsetY);
}
