#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "shell/util/RandomManager.h"
#include "writing/serial/TheUpdateingBookItem.h"

// What RoleManager's source files share: short ways to the records, rows and dates that most rules read.
namespace RuleContext {

inline RoleData::RoleInfo& RoleRecord() {
    return RoleDataModel::Instance().GetRoleInfo();
}
inline RoleData::BookData& BookRecord() {
    return RoleDataModel::Instance().GetBookData();
}
inline RoleData::BookRankData& RankRecord() {
    return *BookRecord().mutable_bookrankdata();
}

// The serial's record, or a blank one while there is none.
const TheUpdateingBookItem& Serial();
// A site's row and the writer's title row. A missing one is blank, so that its numbers read as 0.
const BookNetSetting& Site(int netSettingId);
const RoleTitleSetting& CurrentTitle();

// The year of the career, from 1; and the days of the calendar counted through.
int Year();
int DayNumber(int moon, int day);

// The row, or a blank one for null.
template <class Row>
const Row& OrBlank(const Row* row) {
    static const Row blank{};
    return row ? *row : blank;
}

// An entry of a list from a table or a save; 0 or empty where the list is too short.
template <class List>
typename List::value_type EntryAt(const List& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[index];
}

// A random entry of a list that is not empty.
template <class Entry>
const Entry& AnyOf(const std::vector<Entry>& list) {
    return list.at(RandomManager::Next(0, static_cast<int>(list.size())));
}

// The first position of a value, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

}  // namespace RuleContext
