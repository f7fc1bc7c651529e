#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "rewards/statistics/TaskType.h"
#include "shell/util/GameEnums.h"

struct TaskSetting;

namespace RoleData {
class AchievementData;
}

// What a report carries: nothing, a whole number, a fraction, a text, a furniture kind or the four skills.
using ProcessValue = std::variant<std::monostate, std::int64_t, double, std::string, FurnitureType, std::array<int, 4>>;

// Keeps the statistics of the role and of the account.
class AchievementManager {
public:
    static AchievementManager& Instance();

    // Counts one event in both records, and has the tasks of that type judged again. TaskType says which value goes
    // with which type.
    void ChangeProcess(TaskType type, const ProcessValue& value = {});

    // The two records; an empty one while it is not loaded.
    const RoleData::AchievementData& roleAchievement() const;
    const RoleData::AchievementData& publicAchievement() const;

    // How far the statistic behind a task has come; -1, logged, for a type that has none.
    float GetTaskProcess(TaskType type, const TaskSetting& setting, bool isPublic) const;
    // The same at full precision, and silent.
    std::optional<double> FindStatistic(TaskType type, const TaskSetting& setting, bool isPublic) const;
};
