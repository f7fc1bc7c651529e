/*
 * Shoots GoldFingerPanel for a role who has just started, then again after items have been granted
 * through ItemManager, and goes on from there through the shop, the prizes and a draw. Each
 * picture is taken when its script ends, and each script begins on the screen that the one before
 * it left, so the order of the calls matters.
 */
#include "config/DataTable.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "rewards/giftcodes/GiftCodePanel.h"
#include "rewards/goldfinger/GoldFingerPanel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/SettingIdConstant.h"

namespace {

void Show(const char* name, const char* script) {
    Script::Run(script);
    Gallery::Shot(name);
}

}  // namespace

GALLERY_PAGE(goldfinger) {
    Setups::StartRole();
    PanelMgr::Instance().OpenPanel<GoldFingerPanel>(PanelParentType::None);
    Show("empty", "wait 0.5");
    Script::Run("tap btn_close");

    ItemManager& items = ItemManager::Instance();
    for (const int treasure : {30001, 30002, 30005, 30008, 30010, 30014})
        items.GetPossiblyTreasureItem(treasure, 3, true);
    // The lookup is dereferenced directly, so 30001 must be among the treasures granted just
    // above.
    for (int star = 0; star < 3; ++star)
        RoleManager::Instance().UpgradeTreasure(*RoleManager::Instance().FindExistedTreasureById(30001));
    items.GetPossiblyTreasureItem(31015, 12, true);
    items.GetItem(SettingIdConstant::item_goldFinger, 28, true);
    items.GetItem(SettingIdConstant::item_freeAd_goldFinger, 1, true);
    PanelMgr::Instance().OpenPanel<GoldFingerPanel>(PanelParentType::None);
    Show("treasures", "wait 0.5");
    Show("treasure", "tap 百变脸谱");
    Show("shop", "tap btn_close\ntap 每日商店");
    Show("purchase", "tap 题材盲盒\ntap btn_inc");
    Show("prizes", "tap btn_close\ntap 奖池");
    // The until steps wait for a caption instead of a fixed time, so the script keeps pace with
    // the draw.
    Show("machine",
         "tap trans_rewardShowPublicly\ntap btn_starDraw\nuntil 点击开始\nwait 0.5\ntap 点击开始\nuntil 再来一次");
}

GALLERY_PAGE(giftcode) {
    Setups::StartRole();
    PanelMgr::Instance().OpenPanel<GiftCodePanel>(PanelParentType::None);
    Show("dialog", "wait 0.5");
}
