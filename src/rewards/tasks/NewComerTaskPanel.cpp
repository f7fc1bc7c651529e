/*
 * Shows one newcomer task and offers either its reward or the way to it. Init must supply the task
 * before the panel opens, since opening draws from it at once. Claiming only raises GetTaskReward
 * and closes; the payment is made by that event's receiver. The walkthrough button has a red point
 * of its own, remembered in the preferences.
 */
#include "rewards/tasks/NewComerTaskPanel.h"

#include "config/DataTable.h"
#include "flow/info/WalkThroughPanel.h"
#include "flow/tutorial/NewGuideManager.h"
#include "home/activities/LightandStudy.h"
#include "home/shop/BuyWinOpen.h"
#include "rewards/tasks/TaskDisplay.h"
#include "rewards/tasks/TaskManager.h"
#include "rewards/tasks/TaskRow.h"
#include "shell/events/EventCenter.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/SettingIdConstant.h"

REGISTER_COMPONENT(NewComerTaskPanel);

namespace {

// The preference that is 1 until the walkthrough has been opened.
constexpr const char* walkThroughUnreadKey = "RedPoint_WalkTrough";

// The values are handed to CreatLAS as plain numbers, so they must match the tabs there.
enum ActivityTab { moneyJobs = 0, study = 1, outings = 2 };

void OpenActivities(ActivityTab tab) {
    // Without a LightandStudy instance the request is dropped.
    if (LightandStudy::S) LightandStudy::S->CreatLAS(tab);
}

void LeadTo(int taskId) {
    switch (taskId) {
        case SettingIdConstant::Task_WorkTypeChange:
            // This case opens nothing; it only sets a flag for the tutorial.
            NewGuideManager::ReadyToClickGoToWorkType = true;
            break;
        case SettingIdConstant::Task_GetLight:
            OpenActivities(outings);
            break;
        case SettingIdConstant::Task_EarnMoney:
            OpenActivities(moneyJobs);
            break;
        case SettingIdConstant::Task_Study:
            OpenActivities(study);
            break;
        case SettingIdConstant::Task_BuyFurniture:
            if (BuyWinOpen::S) BuyWinOpen::S->CreatBuyWin(0);
            break;
        // For a task not listed above, the Go button merely closes the panel.
        default:
            break;
    }
}

}  // namespace

void NewComerTaskPanel::Init(const TaskSetting& task) {
    setting = &task;
}

void NewComerTaskPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    ShowTask();
    // A missing preference is stored as 1 first, so the red point shows on the very first opening
    // and until the walkthrough is opened.
    if (!Prefs::Has(walkThroughUnreadKey)) Prefs::SetInt(walkThroughUnreadKey, 1);
    img_walkTroughRedPoint.SetActive(Prefs::GetInt(walkThroughUnreadKey) == 1);

    AddBtnListener(btn_getAward, [this] { Claim(); });
    AddBtnListener(btn_go, [this] { Go(); });
    AddBtnListener(btn_walkTrough, [this] { OpenWalkThrough(); });
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
}

void NewComerTaskPanel::Clear() {
    AwardData::ClearAwardView(trans_awardGrid);
}

void NewComerTaskPanel::ShowTask() {
    img_editor.SetSprite(PathConstant::GetGenderedNPCFolderPath() + "img_renwu_bianji");
    img_icon.SetSprite(TaskDisplay::Icon(*setting));
    txt_name.Set(setting->name);
    txt_des.Set(setting->des);
    txt_process.Set("任务进度" + TaskDisplay::ProgressText(*setting));
    img_processBar.SetFill(TaskDisplay::ProgressShare(*setting));
    AwardData::ShowAwardView(TaskManager::Instance().GetTaskAwardData(*setting), trans_awardGrid);

    // The two buttons exclude each other. Any status but Accomplished, a claimed task included,
    // shows Go.
    const bool done = TaskRow::Status(*setting) == TaskStatusType::Accomplished;
    obj_toggle.SetActive(done);
    btn_getAward.SetActive(done);
    btn_go.SetActive(!done);
}

void NewComerTaskPanel::Claim() {
    EventCenter::Call<EventDef::GetTaskReward>(*setting);
    Close();
}

void NewComerTaskPanel::Go() {
    Close();
    // The task is still read after Close, so closing must not destroy this object at once.
    LeadTo(TaskRow::Id(*setting));
}

void NewComerTaskPanel::OpenWalkThrough() {
    PanelMgr::Instance().OpenPanel<WalkThroughPanel>(PanelParentType::None);
    Prefs::SetInt(walkThroughUnreadKey, 0);
    // The preference is read only when the panel opens, so the point has to be hidden here as
    // well.
    img_walkTroughRedPoint.SetActive(false);
}
