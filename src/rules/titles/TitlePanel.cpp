/*
 * Pages through the author titles one row at a time. ShowSpecialLevelTitle is the one place that
 * moves curShowIndex; the drawing helpers and the reward button then find their row through it.
 * Opening starts at the title the current fan count has reached, and the arrows ask for its
 * neighbours. A message that a task was accomplished redraws only the reward part of the page.
 */
#include "rules/titles/TitlePanel.h"

#include <algorithm>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rewards/tasks/TaskManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/events/GameContext.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/pools/OpenUIManager.h"
#include "shell/redpoints/RedPointManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(TitlePanel);

namespace {

int LastTitleIndex() {
    return static_cast<int>(DataTable::RoleTitleList().size()) - 1;
}

// Goes by the same truncated fan count that ShowNextTitle prints, so the held title and the
// visible number agree.
int HeldTitleIndex() {
    return RoleManager::Instance().GetRoleTitleSettingIndex(Arithmetic::Truncate64(Role::Fans));
}

// A null task gives None, which becomes an empty caption and a button that cannot be pressed.
// Otherwise the lookup needs both the id and whether the task's bigType counts as public.
TaskStatusType StatusOf(const TaskSetting* task) {
    if (!task) return TaskStatusType::None;
    const bool isPublic = EnumUtil::IsPublic(static_cast<TaskBigType>(CommonUtil::ToInt32(task->bigType)));
    return RoleDataModel::Instance().FindTaskStatusById(CommonUtil::ToInt32(task->id), isPublic);
}

const char* StatusText(TaskStatusType status) {
    switch (status) {
        case TaskStatusType::GotAward:
            return "已领取";
        case TaskStatusType::Accomplished:
            return "可领奖";
        case TaskStatusType::UnAccomplished:
            return "未达成";
        case TaskStatusType::None:
            // None leaves the switch for the empty text below. Without a default label, compilers
            // that check switches can point out an enumerator that has no caption.
            break;
    }
    return "";
}

}  // namespace

void TitlePanel::Init() {
    GameContext::RigsterEvent<EventDef::TitlePanel>(this);
}

void TitlePanel::OnOpenIng() {
    // Reported before the first page is drawn, so the reward status is read after the achievement
    // has received the current fans.
    AchievementManager::Instance().ChangeProcess(TaskType::FansNum, Role::Fans);
    PanelBase::OnOpenIng();
    // The lambdas read curShowIndex when clicked, not when registered, so one registration serves
    // whichever page is showing.
    AddBtnListener(btn_left, [this] { ShowSpecialLevelTitle(curShowIndex - 1); });
    AddBtnListener(btn_right, [this] { ShowSpecialLevelTitle(curShowIndex + 1); });
    AddBtnListener(btn_getTaskAward, [this] { OnGetAwardBtnClick(); });
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    img_head.SetSprite(PathConstant::GetGenderedRoleFolderPath() + "ui_touxiang");
    ShowSpecialLevelTitle(HeldTitleIndex());
}

void TitlePanel::OnHandle(const TitlePanelMessage& message) {
    // A closed panel can ignore the message, because opening draws the reward part afresh.
    if (IsOpen() && message.type == TheMessageType::AccomplishTask) RefreshAwardShow();
}

void TitlePanel::ShowSpecialLevelTitle(int index) {
    // An index off either end leaves the present page alone. With an empty table LastTitleIndex()
    // is -1, so even index 0 is turned away before the row is read.
    if (index < 0 || index > LastTitleIndex()) return;
    // Must be set before the helpers below run, since RefreshAwardShow and ShowNextTitle take no
    // index and read this one.
    curShowIndex = index;
    btn_left.SetActive(index > 0);
    btn_right.SetActive(index < LastTitleIndex());

    const RoleTitleSetting& title = DataTable::RoleTitleList()[index];
    txt_label.Set(title.title);
    img_frame.SetSprite(PathConstant::iconOthersPath + title.headFrameImgName);
    showcase.SetNumber("rungs", LastTitleIndex() + 1);
    showcase.SetNumber("held", HeldTitleIndex());
    showcase.SetNumber("shown", index);
    ShowRedBags(title);
    RefreshAwardShow();
    ShowNextTitle();
}

void TitlePanel::ShowRedBags(const RoleTitleSetting& title) {
    const std::vector<int> ids = CommonUtil::SplitCfgOneDepth(title.redBagId);
    const std::vector<int> rates = CommonUtil::SplitCfgOneDepth(title.redBagWeight);
    for (int i = 0; i < redBags.ChildCount(); ++i) {
        const Node cell = redBags.Child(i);
        // Ids and rates are parallel lists, and a cell needs an entry in both: three ids with two
        // rates fill cells 0 and 1 only. Cells left over are hidden, as is one whose item is not
        // found, and entries beyond the last cell are not shown.
        const bool listed = i < std::ssize(ids) && i < std::ssize(rates);
        const ItemSetting* packet = listed ? DataTable::FindItemSetting(ids[i]) : nullptr;
        cell.SetActive(packet != nullptr);
        if (!packet) continue;
        OpenUIManager::SetIconImage(cell.Require("img_redbag"), AwardType::Item, ids[i]);
        Text(cell.Require("txt_rate")).Set(fmt::format("{}%{}", rates[i], packet->name));
    }
}

void TitlePanel::ShowNextTitle() {
    // The last title has no following row, so this case has to return before curShowIndex + 1 is
    // used as an index.
    const bool isHighest = curShowIndex == LastTitleIndex();
    txt_fansNeed.SetActive(!isHighest);
    if (isHighest) {
        txt_nextDes.Set("该等级为最高等级");
        img_bar.SetFill(1);
        return;
    }
    const RoleTitleSetting& next = DataTable::RoleTitleList()[curShowIndex + 1];
    // At least 1, so that a threshold of zero cannot make the division below divide by zero.
    const double needed = std::max(1.0F, CommonUtil::ToFloat(next.fans));
    txt_nextDes.Set("下一级：" + next.title);
    // Both in full digits, the threshold just as the table writes it.
    txt_fansNeed.Set(fmt::format("粉丝要求：{}/{}", Arithmetic::Truncate64(Role::Fans), next.fans));
    // Paging back to a title already passed gives a ratio above 1, which the clamp holds at a full
    // bar: 30000 fans against 10000 is 3, shown as 1. With 2500 fans the bar stands at 0.25.
    img_bar.SetFill(static_cast<float>(std::clamp(Role::Fans / needed, 0.0, 1.0)));
}

void TitlePanel::RefreshAwardShow() {
    const TaskSetting* task = ShownTask();
    const auto awards = task ? TaskManager::Instance().GetTaskAwardData(*task) : std::vector<AwardData>{};
    // The two nodes are not opposites: a task that yields no awards shows neither of them. Where
    // there are several awards, only the first is displayed.
    trans_award.SetActive(!awards.empty());
    obj_noAward.SetActive(task == nullptr);
    if (!awards.empty()) {
        tmp_awardNumTxt.Set(UIUtil::ShowBigCount(awards.front().awardCount));
        OpenUIManager::SetIconImage(img_award, AwardType::Item, awards.front().awardId);
    }

    const TaskStatusType status = StatusOf(task);
    tmp_taskStatus.Set(StatusText(status));
    // A reward that is already taken or not yet earned keeps its button visible but dead; only a
    // title without a task hides it.
    btn_getTaskAward.SetInteractable(status == TaskStatusType::Accomplished);
    btn_getTaskAward.SetActive(task != nullptr);
    // The same node serves each page, so it is tied anew to the shown task's id, or to 0 when
    // there is none.
    RedPointManager::Instance().SetRedPointUI(obj_redPoint, RedPointType::TitleTaskSingle,
                                              task ? CommonUtil::ToInt32(task->id) : 0);
}

void TitlePanel::OnGetAwardBtnClick() {
    // Only passes the request on. The caption and button stay as they are until RefreshAwardShow
    // runs again.
    if (const TaskSetting* task = ShownTask()) EventCenter::Call<EventDef::GetTaskReward>(*task);
}

const TaskSetting* TitlePanel::ShownTask() const {
    // at() throws if curShowIndex has no row, and a taskId that converts to 0 means the title has
    // no reward.
    const int id = CommonUtil::ToInt32(DataTable::RoleTitleList().at(curShowIndex).taskId);
    return id == 0 ? nullptr : DataTable::FindTaskSetting(id);
}
