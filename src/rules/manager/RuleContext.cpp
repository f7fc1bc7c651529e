/*
 * Finds the running serial, a site's row, the writer's title row and the career date for the rule
 * code. The lookups return a blank row instead of null, so callers can read fields without a
 * check.
 */
#include "rules/manager/RuleContext.h"

#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/util/Arithmetic.h"
#include "writing/serial/TheUpdatingBook.h"

namespace RuleContext {

const TheUpdateingBookItem& Serial() {
    const bool exists = TheUpdatingBook::S && TheUpdatingBook::S->UpdatingBook;
    return OrBlank(exists ? &*TheUpdatingBook::S->UpdatingBook : nullptr);
}

const BookNetSetting& Site(int netSettingId) {
    return OrBlank(DataTable::FindNetSetting(netSettingId));
}

const RoleTitleSetting& CurrentTitle() {
    const auto& titles = DataTable::RoleTitleList();
    const int index = RoleManager::Instance().GetRoleTitleSettingIndex(Arithmetic::Truncate64(Role::Fans));
    return OrBlank(titles.empty() ? nullptr : &titles[index]);
}

int Year() {
    // Age 20 is year 1, and age 22 is year 3.
    return Role::S->Age - Role::startingAge + 1;
}

// Counts months of 30 days and years of 360: year 2, moon 3, day 5 gives 360 + 90 + 5 = 455.
int DayNumber(int moon, int day) {
    return (Year() - 1) * 360 + moon * 30 + day;
}

}  // namespace RuleContext
