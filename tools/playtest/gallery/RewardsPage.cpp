/*
 * Shoots the task lists, the knapsack and the cells that display rewards. The first two pages tap
 * through the main screen and change progress or items between shots, to show the same windows
 * before and after. The last page builds its views by hand and gathers them on one award sheet for
 * a single picture.
 */
#include "config/DataTable.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleInfo.pb.h"
#include "rewards/awards/RequiredItemView.h"
#include "rewards/items/ItemManager.h"
#include "rewards/knapsack/ItemTipsPanel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rewards/themes/FitSingleView.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"

using namespace Player;

GALLERY_PAGE(tasks) {
    Setups::StartRole();
    Tap("btn_newComerTask");
    Gallery::Shot("newcomer");
    Tap("btn_go");

    AchievementManager& statistics = AchievementManager::Instance();
    // Progress is reported straight to the manager while the task window is out of the way, and
    // the window is then reopened to show it. The form of the amount depends on the task: left
    // out, a number, or, for the score, a text in two parts.
    statistics.ChangeProcess(TaskType::StartBookTimes);
    statistics.ChangeProcess(TaskType::UpLoadBookTimes);
    statistics.ChangeProcess(TaskType::HighestChapter, 18);
    statistics.ChangeProcess(TaskType::UserNum, 3260);
    statistics.ChangeProcess(TaskType::HigestScore, "1|5.4");
    Tap("btn_newComerTask");
    Gallery::Shot("newcomer-done");
    Tap("btn_getAward");

    Tap("btn_commonTask");
    Gallery::Shot("common");
    Tap("btn_achieve");
    Gallery::Shot("achievements");
}

GALLERY_PAGE(knapsack) {
    Setups::StartRole();
    Tap("btn_Knapsack");
    Gallery::Shot("themes");
    Tap("btn_commonTag");
    Gallery::Shot("empty");

    for (const ItemType kind : {ItemType::supplies, ItemType::RedBag, ItemType::FreeAd}) {
        for (const ItemSetting* item : DataTable::TypeItemList(kind)) {
            // The knapsack stays open while these arrive, so the next shot also shows that it
            // takes up new items. The counts are random from call to call. The gift box tapped
            // below has to be among the items granted here.
            ItemManager::Instance().GetItem(CommonUtil::ToInt32(item->id), Random::Range(1, 15), false);
        }
    }
    Gallery::Shot("items");
    Tap("自选题材礼盒");
    Gallery::Shot("item");
    Tap("btn_use");
    Tap("btn_choose");
    Gallery::Shot("pack");
    Tap("btn_confirm");
    Gallery::Shot("pack-reward");
}

GALLERY_PAGE(rewardCells) {
    Setups::StartRole();
    PanelMgr& panels = PanelMgr::Instance();
    // The panel is instantiated directly instead of through OpenPanel, so the page itself has to
    // call Init, then OpenInPlace, and Closed at the end.
    auto* tips =
        Node::Instantiate("UIPanel/ItemTipsPanel", panels.GetPanelParent(PanelParentType::None)).Get<ItemTipsPanel>();
    tips->Init(*ItemManager::Instance().AddANewItem(SettingIdConstant::item_cola, 3, false));
    tips->OpenInPlace();
    Wait(0.5F);
    Gallery::Shot("item-tips");
    tips->Closed();

    AwardData outing(AwardType::Property, SettingIdConstant::Property_LightId, 20);
    // This award has the same property id as the second one in the list. The icon name set here is
    // what sets it apart.
    outing.iconName = "street";
    const std::vector<AwardData> awards{{AwardType::Item, SettingIdConstant::moneyId, 3000000},
                                        {AwardType::Property, SettingIdConstant::Property_LightId, 60, true},
                                        {AwardType::Item, SettingIdConstant::item_cola, 1},
                                        {AwardType::Item, 20016, 2},
                                        {AwardType::Property, SettingIdConstant::Property_FansId, 1200},
                                        outing};
    // The sheet's node is kept because the rows and cost cells below are placed on it as their
    // parent.
    const Node sheet = panels.OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, awards)->node;
    float y = -160;
    for (const int stars : {5, 12, 23}) {
        auto* row = panels.OpenSingle<FitSingleView>(sheet, "科幻", stars);
        // The subtraction happens before the value is used, so the rows stand at -200, -240 and
        // -280, and -160 itself is never a position.
        row->node.SetPosition({0, y -= 40});
        // The condition is true only for the row with 12 stars, so the picture shows one row in
        // that state between two that are not.
        row->Upgrade(stars == 12, 1);
    }
    // The usual cost beside a house deed, which is drawn larger.
    panels.OpenSingle<RequiredItemView>(sheet, SettingIdConstant::item_goldFinger, 20, 5)
        ->node.SetPosition({-60, -380});
    panels.OpenSingle<RequiredItemView>(sheet, 10041, 1, 1)->node.SetPosition({60, -380});
    Wait(1);
    Gallery::Shot("all");
}
