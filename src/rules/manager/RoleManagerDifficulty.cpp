/*
 * Answers the difficulty's factors by picking one row of the difficulty table through Difficulty()
 * and converting its column on each call, so a changed index takes effect at once.
 */
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/util/CommonUtil.h"

using namespace RuleContext;

namespace {

// Before a role is loaded, and for a position that the table lacks, the nearest row serves.
const DifficultySetting& Difficulty() {
    const auto& rows = DataTable::DifficultyList();
    // Has to come before the clamp, whose upper bound would be -1 for an empty table. With three
    // rows, index 5 gives row 2 and -1 gives row 0.
    if (rows.empty()) return OrBlank<DifficultySetting>(nullptr);
    const auto& role = RoleDataModel::Instance().RoleInfo;
    return rows[std::clamp(role ? role->difficultyindex() : 0, 0, static_cast<int>(rows.size()) - 1)];
}

}  // namespace

float RoleManager::GetCurDifficultyActConsumeMultiFix() {
    return CommonUtil::ToFloat(Difficulty().actConsumeMultiFix);
}

float RoleManager::GetCurDifficultyThemeConsumeMultiFix() {
    return CommonUtil::ToFloat(Difficulty().themeConsumeMultiFix);
}

float RoleManager::GetCurDifficultyPriceMultiFix() {
    return CommonUtil::ToFloat(Difficulty().priceMultiFix);
}

int RoleManager::GetCurDifficultyNetAbilityReqAddFix() {
    return CommonUtil::ToInt32(Difficulty().netAbilityReqAddFix);
}
