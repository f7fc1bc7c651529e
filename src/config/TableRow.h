#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares the columns of a row type, in order. Each becomes a std::string member, and reading, writing and lookup by
// name all follow from this one list.
//
// Every column is a text, which its reader parses with CommonUtil. A "flag" is true when it is "1"; a "list" is joined
// by "|"; "groups" are lists joined by "$"; "awards" are groups of kind|id|count, where kind 1 is an item and kind 2 a
// role property.
#define TABLE_COLUMNS(...)                                        \
    static constexpr std::string_view columnNames = #__VA_ARGS__; \
    TableRow::CellViews Cells() const {                           \
        return {__VA_ARGS__};                                     \
    }                                                             \
    TableRow::CellRefs MutableCells() {                           \
        return {__VA_ARGS__};                                     \
    }                                                             \
    std::string __VA_ARGS__

// What can be done with a row of any table.
namespace TableRow {

using CellViews = std::vector<std::string_view>;
using CellRefs = std::vector<std::reference_wrapper<std::string>>;

namespace detail {
std::optional<std::string> FindColumn(std::string_view columnNames, const CellViews& cells, std::string_view name);
std::string WriteObject(std::string_view columnNames, const CellViews& cells);
bool ReadObject(std::string_view json, std::string_view columnNames, const CellRefs& cells);
bool ReadArray(std::string_view json, std::string_view columnNames, const std::function<CellRefs()>& addRow);
}  // namespace detail

// The text of the column with exactly that name; none when the row type has no such column.
template <class Row>
std::optional<std::string> FindColumn(const Row& row, std::string_view name) {
    return detail::FindColumn(Row::columnNames, row.Cells(), name);
}

// One JSON object with a property for each column, in column order.
template <class Row>
std::string ToJson(const Row& row) {
    return detail::WriteObject(Row::columnNames, row.Cells());
}

// Reads a JSON object; none when the text is anything else. Unknown properties are skipped, a number is taken as its
// text, and a column without a text or number stays empty.
template <class Row>
std::optional<Row> FromJson(std::string_view json) {
    Row row;
    if (!detail::ReadObject(json, Row::columnNames, row.MutableCells())) return std::nullopt;
    return row;
}

// Reads a JSON array of such objects; none when the text is anything else.
template <class Row>
std::optional<std::vector<Row>> ListFromJson(std::string_view json) {
    std::vector<Row> rows;
    const auto addRow = [&rows] { return rows.emplace_back().MutableCells(); };
    if (!detail::ReadArray(json, Row::columnNames, addRow)) return std::nullopt;
    return rows;
}

}  // namespace TableRow
