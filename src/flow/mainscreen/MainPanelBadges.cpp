// The main screen's red dots.

#include <algorithm>

#include "config/DataTable.h"
#include "flow/mainscreen/MainPanel.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/tasks/TaskManager.h"
#include "shell/redpoints/RedPointManager.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

// Past this chapter a signed book has earned its finishing reward.
constexpr int finishRewardChapter = 50;

// Tells whether a theme card could go up a level now. Items without a settings row, items of
// another type and themes without a row of their own count as not upgradable.
bool IsUpgradableTheme(const RoleData::ItemData& item) {
    const ItemSetting* row = DataTable::FindItemSetting(item.settingid());
    if (!row || static_cast<ItemType>(CommonUtil::ToInt32(row->itemType)) != ItemType::Theme) return false;
    const FitSetting* theme = DataTable::FindFitSetting(CommonUtil::ToInt32(row->param));
    if (!theme) return false;

    const int level = item.themedata().curlevel();
    // The level list has one entry per level, so a card whose level equals its length is full.
    // With five entries, level 3 passes if level 4 is within reach, but level 5 fails. std::ssize
    // keeps the comparison signed.
    return level != std::ssize(CommonUtil::SplitCfgOneDepth(theme->level)) &&
           level < ItemManager::Instance().FindThemeCanReachLevel(item, *theme);
}

bool SerialIsRipeForFinishing() {
    // Running answers null when no book is being serialised, which means not ripe. Otherwise the
    // book must be signed, without an ending and at chapter 51 or later.
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    return book && book->Chapter > finishRewardChapter && book->Sign1 == SignStage::kSigned &&
           book->End == TheUpdateingBookItem::kNoEnd;
}

}  // namespace

void MainPanel::InitRedPointShow() {
    if (const TaskSetting* task = TaskManager::Instance().FindNeareastNewComerTask()) {
        const bool done = RoleDataModel::Instance().FindTaskStatusById(CommonUtil::ToInt32(task->id), false) ==
                          TaskStatusType::Accomplished;
        obj_newComerTaskGreenPoint.SetActive(done);
        obj_newComerTaskRedPoint.SetActive(!done);
    } else {
        // With no newcomer task left the whole button goes, and its two dots with it.
        btn_newComerTask.SetActive(false);
    }

    RedPointManager& dots = RedPointManager::Instance();
    dots.SetRedPointUI(obj_commonTaskRedPoint, RedPointType::AllTaskBtn);
    dots.SetRedPointUI(obj_titleRedPointUI, RedPointType::TitleTaskBtn);
    dots.SetRedPointUI(obj_cellPhoneRedPointUI, RedPointType::CellPhone);
}

void MainPanel::OnCreateNewRedPointShow(std::optional<bool> wish) {
    const bool seen = RoleDataModel::Instance().GetBookData().finishshourutjchecked();
    // A given wish replaces the book's own rule, but the saved flag overrules both: once checked,
    // even a wish of true shows no dot.
    obj_createNewBtnRedPoint.SetActive(wish.value_or(SerialIsRipeForFinishing()) && !seen);
}

void MainPanel::InitKnapsackRedPoint() {
    obj_knapsackRedPointUI.SetActive(false);
    const auto& items = RoleDataModel::Instance().GetRoleInfo().itemmodel().itemdatalist();
    if (std::any_of(items.begin(), items.end(), IsUpgradableTheme)) ShowKnapsackRedPoint();
}

void MainPanel::InitKnapsackRedPointShow(const ItemSetting& gained) {
    const RoleData::ItemData* item = ItemManager::Instance().FindItemBySettingId(CommonUtil::ToInt32(gained.id), false);
    // Only the gained item is tested, which spares a scan of the whole list.
    if (item && IsUpgradableTheme(*item)) ShowKnapsackRedPoint();
}

// Once a sitting is enough: some card can nearly always be upgraded.
void MainPanel::ShowKnapsackRedPoint() {
    // The flag is set by the first call and is not cleared when a click hides the dot, so later
    // gains do not light it again.
    if (!std::exchange(knapsackRedPointHasBeenShown, true)) obj_knapsackRedPointUI.SetActive(true);
}

void MainPanel::UpdateBadges() {
    // The title's dot sits on the role page, so the tab repeats it only while that page is closed.
    obj_rolePageBtnRedPointUI.SetActive(obj_titleRedPointUI.IsActive() && !trans_rolePage.IsActive());

    // Acts only when the dot has changed, so that the clip is not started anew each frame.
    if (phoneIsRinging == obj_cellPhoneRedPointUI.IsActive()) return;
    phoneIsRinging = !phoneIsRinging;
    if (phoneIsRinging) {
        anim_cellPhone.Play("withNewMessage", true);
    } else {
        anim_cellPhone.Stop();
    }
}
