#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/DataTable.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "shell/util/PathConstant.h"

namespace TableFixture {

using Texts = std::vector<std::string>;

// Installs and loads just these tables, given as {"house", JSON}. Answers the errors logged, apart from those about
// the tables left out.
inline Texts Load(const std::map<std::string, std::string>& tables, bool isDebugPack = false) {
    const std::string folder = PathConstant::GetFileInPersistentPath("res/DataTable");
    engine::Files::Remove(folder);
    for (const auto& [name, json] : tables) engine::Files::Write(folder + "/" + name + "Setting.json", json, false);

    engine::Log::Capture log;
    DataTable::LoadTableData(isDebugPack);
    std::erase_if(log.errors, [](const std::string& line) { return line.ends_with("Asset为空"); });
    return log.errors;
}

template <class Row>
Texts Ids(const DataTable::Rows<Row>& rows) {
    Texts ids;
    for (const Row* row : rows) ids.push_back(row->id);
    return ids;
}

}  // namespace TableFixture
