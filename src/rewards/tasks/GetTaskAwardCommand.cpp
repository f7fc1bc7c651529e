/*
 * Turns a completed task into its reward: the status is checked, the task marked as claimed, the
 * reward paid, and the next task of the chain put in its place. The panels are told last, when the
 * new state is already stored.
 */
#include "rewards/tasks/GetTaskAwardCommand.h"

#include "config/rows/RewardRows.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/tasks/TaskManager.h"
#include "rewards/tasks/TaskRow.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"

namespace {

// Award kinds other than these two pay nothing.
void Pay(const AwardData& award, bool isPublic) {
    if (award.awardType == AwardType::Item) {
        ItemManager::Instance().GetItem(award.awardId, award.awardCount, isPublic);
    } else if (award.awardType == AwardType::Property) {
        RoleManager::Instance().GetProperty(award.awardId, static_cast<float>(award.awardCount), true);
    }
}

// Judges the successor, which may be done already, and has it take the claimed task's row.
void MoveOnInChain(const TaskSetting& claimed) {
    TaskControlPanelMessage message{.type = TheMessageType::DestroyTaskShow, .taskId = TaskRow::Id(claimed)};
    if (const TaskSetting* next = TaskRow::Next(claimed)) {
        // Judging comes before the status is read below, so the message carries the successor's
        // fresh status.
        TaskManager::Instance().JudgeSingleTask(TaskRow::Id(*next), TaskRow::IsPublic(*next));
        message.type = TheMessageType::ShowNextTask;
        message.nextTaskId = TaskRow::Id(*next);
        message.statusType = TaskRow::Status(*next);
    }
    EventCenter::Call<EventDef::TaskControlPanel>(message);
}

}  // namespace

void GetTaskAwardCommand::Execute(const TaskSetting& setting) {
    // This also stops a second claim, because the first one leaves the status at GotAward.
    if (TaskRow::Status(setting) != TaskStatusType::Accomplished) return;
    const std::optional<std::vector<AwardData>> awards = AwardData::Parse(setting.award);
    // Parsing precedes every change, so a reward that cannot be read leaves the task claimable. An
    // empty list passes, and the task is closed without payment.
    if (!awards) return;

    const bool isPublic = TaskRow::IsPublic(setting);
    // Marked before paying, so whatever the payment sets off already finds the task claimed.
    RoleDataModel::Instance().ChangeTaskStatus(TaskRow::Id(setting), TaskStatusType::GotAward, isPublic);
    TaskManager::Instance().RedPointStatusChange(TaskRow::Group(setting), TaskRow::Id(setting), false);
    if (awards->empty()) Log::Info("没有奖励要领取");
    for (const AwardData& award : *awards) Pay(award, isPublic);

    MoveOnInChain(setting);
    EventCenter::Call<EventDef::MainPanel>({.type = TheMessageType::ShowNextTask});
    EventCenter::Call<EventDef::InitMenuPanelTaskRedPoint>();
    EventCenter::Call<EventDef::TitlePanel>({.type = TheMessageType::AccomplishTask});
}
