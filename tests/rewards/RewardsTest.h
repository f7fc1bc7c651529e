/*
 * Gives the reward tests a common fixture, which they alias under their own names. A role is
 * started and its game time stopped before each test, and the helpers report progress and read
 * task states.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rewards/statistics/AchievementManager.h"
#include "rewards/tasks/TaskRow.h"
#include "shell/util/SettingIdConstant.h"

// A new role whose clock stands still.
class RewardsTest : public testing::Test {
protected:
    void SetUp() override {
        Setups::StartRole();
        Main::S->ChangeTimeFlowStatus(GameTimeFlow::Stop);
    }

    static void Report(TaskType type, const ProcessValue& value = {}) {
        AchievementManager::Instance().ChangeProcess(type, value);
    }
    // The lookup is dereferenced unchecked, so the id must exist in the task table.
    static const TaskSetting& Task(int id) { return *DataTable::FindTaskSetting(id); }
    static TaskStatusType Status(int id) { return TaskRow::Status(Task(id)); }

    ItemManager& items = ItemManager::Instance();
};
