/*
 * Turns rows into JSON and back, working on two parallel lists: the column names, split at run
 * time from the text that TABLE_COLUMNS makes of its arguments, and the row's cells in the same
 * order. Position alone ties a name to its cell. Writing reads through views, while reading writes
 * through references straight into the caller's row.
 */
#include "config/TableRow.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "shell/util/JsonText.h"
#include "shell/util/Utf8.h"

namespace TableRow::detail {
namespace {

using Json = nlohmann::json;

std::vector<std::string> SplitNames(std::string_view columnNames) {
    // The macro's text has a space after each comma, which would otherwise become part of every
    // name but the first.
    return Utf8::Split(Utf8::ReplaceAll(columnNames, " ", ""), ',');
}

// A text that is not JSON gives a value that is neither an object nor an array.
Json Parse(std::string_view text) {
    return JsonText::Parse(text);
}

void Fill(const Json& object, const std::vector<std::string>& names, const CellRefs& cells) {
    for (size_t i = 0; i < names.size(); ++i) {
        const auto value = object.find(names[i]);
        if (value == object.end()) continue;
        if (value->is_string()) cells[i].get() = value->get<std::string>();
        // A number keeps its JSON spelling, so 5 becomes "5" and 1.5 becomes "1.5".
        if (value->is_number()) cells[i].get() = value->dump();
    }
}

}  // namespace

std::optional<std::string> FindColumn(std::string_view columnNames, const CellViews& cells, std::string_view name) {
    const std::vector<std::string> names = SplitNames(columnNames);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // Copied, because the cell is only a view into the row.
    return std::string(cells[found - names.begin()]);
}

std::string WriteObject(std::string_view columnNames, const CellViews& cells) {
    const std::vector<std::string> names = SplitNames(columnNames);
    // The ordered type keeps insertion order, where plain Json would sort the properties by name.
    nlohmann::ordered_json object;
    for (size_t i = 0; i < names.size(); ++i) object[names[i]] = cells[i];
    // With replace, invalid UTF-8 in a cell becomes a replacement character instead of making dump
    // throw.
    return object.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

bool ReadObject(std::string_view json, std::string_view columnNames, const CellRefs& cells) {
    const Json object = Parse(json);
    if (!object.is_object()) return false;
    Fill(object, SplitNames(columnNames), cells);
    return true;
}

bool ReadArray(std::string_view json, std::string_view columnNames, const std::function<CellRefs()>& addRow) {
    const Json array = Parse(json);
    if (!array.is_array()) return false;
    const std::vector<std::string> names = SplitNames(columnNames);
    for (const Json& object : array) {
        if (!object.is_object()) return false;
        // Each row's references are used up before the next addRow, which may move the rows. Rows
        // added before a bad element stay with the caller, who must drop them.
        Fill(object, names, addRow());
    }
    return true;
}

}  // namespace TableRow::detail
