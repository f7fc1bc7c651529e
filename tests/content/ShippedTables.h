#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/TableStore.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "shell/util/Utf8.h"

// A column of a loaded table, as in COLUMN(item, uiName); and its cells in the rows that pass a test on `row`.
#define COLUMN(table, column) COLUMN_IF(table, column, true)
#define COLUMN_IF(table, column, condition)                                                       \
    Column::Of(                                                                                   \
        #table "." #column, DataTable::Store().table, [](const auto& row) { return row.column; }, \
        [&]([[maybe_unused]] const auto& row) { return condition; })

using Texts = std::vector<std::string>;

// A text from a table, and where to find it when it is wrong.
struct Cell {
    std::string where;
    std::string text;
};

// Cells in row order, with the steps that take lists apart.
struct Column : std::vector<Cell> {
    template <class Table, class Read, class Keep>
    static Column Of(const std::string& name, const Table& table, Read read, Keep keep) {
        Column column;
        for (const auto& row : table.list) {
            if (keep(row)) column.push_back({name + " of row " + std::string(row.Cells().front()), read(row)});
        }
        return column;
    }

    // Every entry of every list.
    Column Entries(char separator = '|') const {
        Column entries;
        for (const Cell& cell : *this) {
            for (const std::string& entry : Utf8::Split(cell.text, separator)) entries.push_back({cell.where, entry});
        }
        return entries;
    }
    // One position of every list; empty where the list is too short.
    Column Field(size_t index, char separator = '|') const {
        Column fields = *this;
        for (Cell& cell : fields) {
            const Texts entries = Utf8::Split(cell.text, separator);
            cell.text = index < entries.size() ? entries[index] : "";
        }
        return fields;
    }
    Column Except(std::string_view text) const {
        Column rest = *this;
        std::erase_if(rest, [&](const Cell& cell) { return cell.text == text; });
        return rest;
    }

    Texts Values() const {
        Texts values;
        for (const Cell& cell : *this) values.push_back(cell.text);
        return values;
    }
    std::set<std::string> Distinct() const {
        const Texts values = Values();
        return {values.begin(), values.end()};
    }
};

// The numbers from `first` to `last`, as a table writes them.
inline Texts Numbers(int first, int last) {
    Texts numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

inline void ExpectNoRepeats(const Column& column) {
    std::set<std::string> seen;
    for (const Cell& cell : column) {
        EXPECT_TRUE(seen.insert(cell.text).second) << cell.where << " repeats " << cell.text;
    }
}

// Loads the tables that the game ships. The loader checks little and the rules index blindly, so these tests are what
// stands between a slip in a table and a broken career.
class ShippedTables : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::Capture log;
        DataTable::LoadTableDataFrom(Asset("res/DataTable"), /*isDebugPack=*/true);
        loadErrors = log.errors;
    }

    static std::string Asset(const std::string& path) { return engine::Files::AssetDir() + "/" + path; }
    static const DataTable::TableStore& Tables() { return DataTable::Store(); }

    Texts loadErrors;
};
