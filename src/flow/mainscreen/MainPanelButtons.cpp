// The main screen's ways into the other screens, and its controls for the game speed and the daily schedule.

#include <fmt/format.h>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/info/WiKiPanel.h"
#include "flow/mainscreen/MainPanel.h"
#include "flow/menus/Menumanerge.h"
#include "flow/phone/CellPhonePanel.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "home/activities/LightandStudy.h"
#include "home/encounters/RdmEncounterPanel.h"
#include "home/shop/BuyWinOpen.h"
#include "home/state/LevelUp.h"
#include "platform/identity/IdentifyPanel.h"
#include "records/RoleDataModel.h"
#include "rewards/goldfinger/GoldFingerPanel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/knapsack/KnapsackPanel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rewards/tasks/NewComerTaskPanel.h"
#include "rewards/tasks/TaskControlPanel.h"
#include "rewards/tasks/TaskManager.h"
#include "rules/titles/TitlePanel.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/SettingIdConstant.h"

namespace {

// Tabs of the activity window, and pages of the shop.
constexpr int lastShownTab = -1;
constexpr int workTab = 0;
constexpr int inspirationTab = 2;
constexpr int firstShopPage = 0;
constexpr int suppliesShopPage = 2;

// Real seconds a game hour, at "X1" and at "X4".
constexpr float slowestHour = 2;
// Exactly representable as a float, which lets OnTimeFlowBtnClick compare with ==.
constexpr float fastestHour = 0.5F;

// Display values only. The clock itself is told the WorkType and never reads these texts.
struct Schedule {
    const char* wakeUp;
    const char* sleep;
    const char* clockFace;
};

// Anything but Common gets the hard schedule, which matches how ApplyWorkType selects its buttons.
Schedule ScheduleOf(WorkType workType) {
    if (workType == WorkType::Common) return {"07:00", "22:00", PathConstant::commonWorkOClockBg};
    return {"06:00", "24:00", PathConstant::hardWorkOClockBg};
}

// Only the panel type is named by the caller. The arguments are deduced and forwarded unchanged to
// OpenPanel.
template <class T, class... Args>
void Open(Args&&... args) {
    PanelMgr::Instance().OpenPanel<T>(PanelParentType::None, std::forward<Args>(args)...);
}

void OpenNewComerTask() {
    // The task is looked up at the click, so the panel gets the present one, and nothing opens
    // when none is left.
    if (const TaskSetting* task = TaskManager::Instance().FindNeareastNewComerTask()) Open<NewComerTaskPanel>(*task);
}

void ShowRdmEncounterPanel() {
    const int id = RoleDataModel::Instance().GetActivityData().rdmencounterid();
    // An id of 0 means that no encounter is pending, for instance because it has just run out.
    if (id == 0) return;
    if (const RdmEncounterSetting* row = DataTable::FindRdmEncounterSetting(id)) Open<RdmEncounterPanel>(*row);
}

void GetFreeADNum() {
    constexpr int coupon = SettingIdConstant::item_freeADTime;
    const ItemSetting* row = DataTable::FindItemSetting(coupon);
    ItemManager& items = ItemManager::Instance();
    // Adds one coupon per click, and none once the count has reached the maxCount of its row.
    if (row && items.FindItemCount(coupon, true) < CommonUtil::ToUInt64(row->maxCount)) items.GetItem(coupon, 1, true);
}

// Shared by furniture and house moves: it asks whether to finish early and calls the given LevelUp
// method on confirmation. With no hours left there is nothing to speed up, and no question
// appears.
void OfferSpeedUp(const char* heading, int hoursLeft, const char* promise, const char* confirm,
                  void (LevelUp::*finish)()) {
    if (hoursLeft <= 0) return;
    const std::string text =
        fmt::format("{}\n{}\n\n<size=23>{}</size>", heading, UIUtil::GetDayAndHour(hoursLeft), promise);
    const auto onConfirm = [finish] {
        // The answer may come much later, so LevelUp::S is looked up and tested then, not captured
        // when the question opens.
        if (LevelUp::S) ((*LevelUp::S).*finish)();
    };
    PanelMgr::Instance().OpenAdvertisementHint(text, onConfirm, {}, confirm, "继续等待");
}

void OnSpeedUpMove() {
    // The time left is the hours needed minus those done: 48 and 30 leave 18.
    OfferSpeedUp("正在搬家中，剩余时间：", LevelUp::S->HouseMaxJindu - LevelUp::S->HouseJindu, "加速即刻完成搬家！",
                 "完成搬家", &LevelUp::Fh);
}

}  // namespace

void MainPanel::RegisterBtnClick() {
    AddBtnListener(btn_createNew, [this] { OnCreateNewClick(); });
    AddBtnListener(
        btn_Draft, [this] { DraftButtonClick(); }, false);
    AddBtnListener(btn_bookTag, [this] { OnShowBookPage(); });
    AddBtnListener(btn_roleTag, [this] { OnShowRolePage(); });

    AddBtnListener(Bind("btn_timeSpeed"), [this] { OnTimeFlowBtnClick(); });
    AddBtnListener(btn_commonWork, [this] { OnWorkTypeBtnClick(); });
    AddBtnListener(btn_hardWork, [this] { OnWorkTypeBtnClick(); });

    AddBtnListener(btn_active, [this] { OnOpenActivePanel(lastShownTab); });
    AddBtnListener(Bind("btn_AddmoneyIcon"), [this] { OnOpenActivePanel(workTab); });
    AddBtnListener(btn_AddlightIcon, [this] { OnOpenActivePanel(inspirationTab); });
    AddBtnListener(Bind("btn_buy"), [this] { OnBuyClick(firstShopPage); });
    AddBtnListener(Bind("btn_AddstrengthIcon"), [this] { OnBuyClick(suppliesShopPage); });
    AddBtnListener(btn_openCellPhonePanel, [] { Open<CellPhonePanel>(CellPhoneOpenType::None); });
    AddBtnListener(Bind("btn_Knapsack"), [this] {
        // Opening the knapsack counts as having seen the dot. ShowKnapsackRedPoint will not bring
        // it back afterwards.
        obj_knapsackRedPointUI.SetActive(false);
        Open<KnapsackPanel>();
    });

    AddBtnListener(Bind("btn_headIcon"), [] { Open<TitlePanel>(); });
    AddBtnListener(Bind("btn_commonTask"), [] { Open<TaskControlPanel>(); });
    AddBtnListener(btn_newComerTask, OpenNewComerTask);
    AddBtnListener(Bind("btn_gameMenu"), [] { Menumanerge::S->OpenMenu(); });
    AddBtnListener(Bind("btn_openWikiPanel"), [] { Open<WiKiPanel>(0); });
    AddBtnListener(Bind("btn_goldFinger"), [] { Open<GoldFingerPanel>(); });
    AddBtnListener(btn_identify, [] { Open<IdentifyPanel>(); });
    AddBtnListener(Bind("btn_freeAD"), GetFreeADNum);
    AddBtnListener(Bind("btn_rdmE"), ShowRdmEncounterPanel, false);
    AddBtnListener(obj_jiaJuProcess, [this] { OnSpeedUpFurniture(); });
    AddBtnListener(obj_houseProcess, OnSpeedUpMove);
}

void MainPanel::OnOpenActivePanel(int tab) {
    LightandStudy::S->CreatLAS(tab);
}

void MainPanel::OnBuyClick(int page) {
    BuyWinOpen::S->CreatBuyWin(page);
}

void MainPanel::OnTimeFlowBtnClick() {
    // Achievement and guide progress count the click itself, so they come before the night check
    // and are credited even when the speed stays as it was.
    AchievementManager::Instance().ChangeProcess(TaskType::ClickedGameSpeed);
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChooseSpeed);
    if (!Main::S->IsDayTime(static_cast<float>(Main::TimeShow()))) {
        PanelMgr::Instance().OpenFloatWindow("夜晚中，无法加速");
        return;
    }
    // Each click halves the hour, 2 to 1 to 0.5 seconds, and the next one returns to 2.
    ApplySpeed(Main::sleepTime == fastestHour ? slowestHour : Main::sleepTime / 2);
}

void MainPanel::ApplySpeed(float hourLength) {
    const std::string label = Main::ChangeTimeSpeedToTimeSpeedShow(hourLength);
    // An empty label marks an hour length that is not on offer. Returning before the clock is
    // touched keeps the clock and the shown speed in agreement.
    if (label.empty()) return;
    Main::S->ChangeTimeFlow(hourLength);
    txtmesh_timeSpeed.Set(label);
}

void MainPanel::OnWorkTypeBtnClick() {
    const WorkType next = Main::S->GetWorkType() == WorkType::Common ? WorkType::Hard : WorkType::Common;
    // Clock and widgets change first. The notice, the saved value and the achievement belong to a
    // click alone, so they stay out of ApplyWorkType, which the opening also uses.
    ApplyWorkType(next);

    const Schedule schedule = ScheduleOf(next);
    PanelMgr::Instance().OpenFloatWindow(fmt::format("作息时间：{}-{}", schedule.wakeUp, schedule.sleep));
    // OnOpenIng reads this value back to restore the schedule when the role is next loaded.
    RoleDataModel::Instance().GetRoleInfo().mutable_timedata()->set_worktype(static_cast<int>(next));
    AchievementManager::Instance().ChangeProcess(TaskType::ChangeWorkStatus);
}

void MainPanel::ApplyWorkType(WorkType workType) {
    Main::S->SetWorkType(workType);

    const Schedule schedule = ScheduleOf(workType);
    // The two conditions are opposites, so exactly one of the buttons is selected.
    btn_commonWork.SetSelected(workType == WorkType::Common);
    btn_hardWork.SetSelected(workType != WorkType::Common);
    Image(Bind("img_oclockBg")).SetSprite(schedule.clockFace);
    Text(Bind("txt_wakeUpTime")).Set(schedule.wakeUp);
    Text(Bind("txt_sleepTime")).Set(schedule.sleep);
}

void MainPanel::OnSpeedUpFurniture() {
    const std::vector<int>& hoursNeeded = LevelUp::S->JiajuCurUpMaxJinduList;
    // Until the next hour the widget may still stand for a piece that has just arrived.
    if (hoursNeeded.empty() || txt_jiaJuCount.Get() != std::to_string(hoursNeeded.size())) return;
    // Progress counts towards the first piece in the list: 10 hours needed and 4 done leave 6.
    OfferSpeedUp("当前家具到达剩余时间：", hoursNeeded.front() - LevelUp::S->JiajuJindu, "加速会使家具立即送达！",
                 "立即送达", &LevelUp::Fj);
}
