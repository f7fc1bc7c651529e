/*
 * Draws one theme's row, taking its lock and level from the role's card, which is looked up by the
 * theme's itemId and not by its id.
 */
#include "writing/chooser/BookThemeSingleView.h"

#include "config/DataTable.h"
#include "records/RoleInfo.pb.h"
#include "rewards/items/ItemManager.h"
#include "shell/util/CommonUtil.h"
#include "writing/chooser/Book.h"
#include "writing/chooser/Bookmanerge.h"

REGISTER_COMPONENT(BookThemeSingleView);

void BookThemeSingleView::Init(const FitSetting& setting, Action onClick) {
    // The row keeps a pointer, so the setting must outlive it. Bookmanerge compares this address
    // to find the chosen row.
    theme = &setting;
    const RoleData::ItemData* card =
        ItemManager::Instance().FindItemBySettingId(CommonUtil::ToInt32(setting.itemId), false);
    // Without a card the row is locked and reads lv.0.
    node.SetFlag("locked", !card);
    txt_name.Set(setting.themeName);
    txt_lv.Set(fmt::format("lv.{}", card ? card->themedata().curlevel() : 0));
    img_icon.SetSprite(Book::FitSprite(CommonUtil::ToInt32(setting.id)));
    Bookmanerge::SetZhuTiOutFrame(outFrameImg, setting);
    OnChoose(false);
    AddBtnListener(img, std::move(onClick));
}
