/*
 * Fills a tooltip, sizes it to its text and fits it on the screen. Init only stores the request;
 * the work happens on opening, where ShowContent must run before Place, because Place measures the
 * height of the description.
 */
#include "shell/dialogs/TipsPanel.h"

#include <algorithm>

#include "config/DataTable.h"
#include "shell/display/LanguageUtil.h"
#include "shell/pools/OpenUIManager.h"

REGISTER_COMPONENT(TipsPanel);

namespace {

constexpr float textPadding = 21;

}  // namespace

void TipsPanel::Init(const TipsData& data, Vec2 pos) {
    tipsData = data;
    contentPos = pos;
}

void TipsPanel::OnOpenIng() {
    ShowContent();
    Place();
    PanelBase::OnOpenIng();
    AddBtnListener(btn_emptyClose, [this] { Close(); });
}

void TipsPanel::ShowContent() {
    // A free text sets neither name nor icon, so without this reset it would keep those of an
    // earlier tip.
    txt_name.Set(defaultName);
    img_icon.SetSprite(defaultIcon);
    if (tipsData.tipsType == TipsType::Customize) {
        LanguageUtil::SetText(txt_des, tipsData.customizeContent);
        return;
    }

    txt_des.Set("");
    // Generic, to take both row types. A missing row keeps the default name and an empty
    // description.
    const auto describe = [this](const auto* row) {
        if (!row) return;
        LanguageUtil::SetText(txt_name, row->name);
        LanguageUtil::SetText(txt_des, row->name + ":" + row->des);
    };
    if (tipsData.awardType == AwardType::Item) describe(DataTable::FindItemSetting(tipsData.awardId));
    if (tipsData.awardType == AwardType::Property) describe(DataTable::FindPropertySetting(tipsData.awardId));
    OpenUIManager::SetIconImage(img_icon, tipsData.awardType, tipsData.awardId);
}

void TipsPanel::Place() {
    const Vec2 size{trans_content.Size().x, node.Number("headerHeight") + txt_des.PreferredHeight() + textPadding};
    const Vec2 border = engine::screenSize * 0.5F;
    // The tip must be no wider than the screen, as std::clamp needs ordered limits. On a screen
    // 1000 wide, a tip of 200 has its centre held within -400 to 400.
    const float x = std::clamp(contentPos.x, size.x / 2 - border.x, border.x - size.x / 2);
    // The lower limit is applied last, so it wins for a tip taller than the screen. With a height
    // of 1000 and a tip of 200, the top stays between -300 and 500.
    const float top = std::max(std::min(contentPos.y, border.y), size.y - border.y);
    trans_content.SetSize(size);
    // The position is that of the centre, hence half the height below the top.
    trans_content.SetWorldPosition({x, top - size.y / 2});
}
