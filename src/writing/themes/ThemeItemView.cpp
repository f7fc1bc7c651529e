/*
 * Draws a theme card as an item tile, with frames, level and progress bar, and can open the
 * upgrade window on a tap. Init resolves the item's setting row to its theme, and the later
 * methods cope with a card that has none. OnOpenIng draws the tile, while ShowLevel also announces
 * the level by event, which is how an open ThemeUpgradePanel learns it.
 */
#include "writing/themes/ThemeItemView.h"

#include "config/DataTable.h"
#include "rewards/items/ItemManager.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/themes/ThemeCard.h"
#include "writing/themes/ThemeUpgradePanel.h"

REGISTER_COMPONENT(ThemeItemView);

void ThemeItemView::Init(const RoleData::ItemData& item, bool handle) {
    ItemView::Init(item);
    canHandle = handle;
    const ItemSetting* row = DataTable::FindItemSetting(item.settingid());
    // The item row's param holds the theme's id as text. A missing row leaves a null theme, which
    // empties the name and the frames.
    fitSetting = row ? DataTable::FindFitSetting(CommonUtil::ToInt32(row->param)) : nullptr;
}

std::string ThemeItemView::Name() const {
    return fitSetting ? fitSetting->themeName : "";
}

void ThemeItemView::OnOpenIng() {
    // ShowLevel sets the two marks only when there is a theme, so they are hidden first.
    Clear();
    RefreshShow();
    const bool held = itemData.count() > 0;
    img_outFrame.SetSprite(fitSetting ? "ICON/item/" + fitSetting->itemOutFrameInKnapsack : "");
    const std::string innerFrame = fitSetting ? "ICON/item/" + fitSetting->itemOutFrame : "";
    // An inner frame whose picture does not exist is cleared instead of being set to a dead path.
    img_frame.SetSprite(Image::Exists(innerFrame) ? innerFrame : "");
    img_outFrame.SetShine(held && fitSetting && ThemeCard::RarityOf(*fitSetting) == ThemeRarity::Legend);
    img_outFrame.SetGrey(!held);
    img_frame.SetGrey(!held);
    img_icon.SetGrey(!held);
    if (!canHandle) return;
    AddBtnListener(btn, [this] { ShowThemeUpgradeTips(); });
}

void ThemeItemView::Clear() {
    obj_expOnFull.SetActive(false);
    obj_levelOnMax.SetActive(false);
}

void ThemeItemView::ShowCount() {
    tmp_count.SetActive(false);
    ShowLevel();
}

void ThemeItemView::ShowLevel() {
    const int level = itemData.has_themedata() ? itemData.themedata().curlevel() : 0;
    txt_name.Set(Name());
    txt_level.Set(fmt::format("Lv.{}", level));
    if (fitSetting) {
        const ThemeCard::LevelShow show = ThemeCard::ShowOf(itemData, *fitSetting, level);
        txt_exp.Set(show.text);
        img_expBar.SetFill(show.fill);
        obj_levelOnMax.SetActive(show.atTop);
        obj_expOnFull.SetActive(show.upgradeable);
    }
    // Raised even without a theme. The event carries no card id, so a listener must know by itself
    // which tile is speaking.
    EventCenter::Call<EventDef::RefreshThemeLevelOnUpgradePanel>(level);
}

void ThemeItemView::ShowThemeUpgradeTips() {
    // Cards not held still have a tile, so the tap is answered with a message instead of the
    // window.
    if (itemData.count() == 0 || !fitSetting) return PanelMgr::Instance().OpenFloatWindow("未获得该题材");
    PanelMgr::Instance().OpenPanel<ThemeUpgradePanel>(PanelParentType::None, *fitSetting, itemData);
}
