/*
 * Draws title words, character names and readers at random from the loaded tables. The six
 * title-word functions differ only in the column they pass to one shared routine, while the name
 * functions build a group key and look it up among the groups made at load time. Every draw goes
 * through RandomManager.
 */
#include "config/TableStore.h"
#include "engine/core/Log.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/RandomManager.h"

namespace DataTable {
namespace {

// The list must not be empty, since there would be no index to draw. Both callers make sure of
// that first.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list[RandomManager::Next(0, static_cast<int>(list.size()))];
}

std::string DrawTitleWord(const Rows<RdmBookNameSetting>& candidates, std::string RdmBookNameSetting::*column) {
    // Rows with an empty cell are removed from a copy before the draw, so each filled row has the
    // same chance and the caller's candidates stay as they were.
    Rows<RdmBookNameSetting> filled = candidates;
    std::erase_if(filled, [&](const RdmBookNameSetting* row) { return (row->*column).empty(); });
    if (!filled.empty()) return AnyOf(filled)->*column;
    engine::Log::Error("rdmBookName表没有可用的词");
    return {};
}

template <class Row>
std::string DrawName(const std::map<std::string, Rows<Row>>& groups, const std::string& key, std::string_view table) {
    const auto found = groups.find(key);
    // A group comes into being when its first row is added, so one that is found has something to
    // draw.
    if (found != groups.end()) return AnyOf(found->second)->name;
    engine::Log::Error("没有这个分组的{}表，分组为{}", table, key);
    return {};
}

}  // namespace

std::string rdmRdmComposite1(const Rows<RdmBookNameSetting>& candidates) {
    return DrawTitleWord(candidates, &RdmBookNameSetting::composite1);
}
std::string rdmRdmComposite2(const Rows<RdmBookNameSetting>& candidates) {
    return DrawTitleWord(candidates, &RdmBookNameSetting::composite2);
}
std::string rdmRdmComposite3(const Rows<RdmBookNameSetting>& candidates) {
    return DrawTitleWord(candidates, &RdmBookNameSetting::composite3);
}
std::string rdmRdmComposite4(const Rows<RdmBookNameSetting>& candidates) {
    return DrawTitleWord(candidates, &RdmBookNameSetting::composite4);
}
std::string rdmRdmComposite5(const Rows<RdmBookNameSetting>& candidates) {
    return DrawTitleWord(candidates, &RdmBookNameSetting::composite5);
}
std::string rdmRdmComposite6(const Rows<RdmBookNameSetting>& candidates) {
    return DrawTitleWord(candidates, &RdmBookNameSetting::composite6);
}

std::string GetClassifiedFirstNameByGenderAndNationality(int gender, Nationality nationality) {
    return DrawName(Store().firstNamesByGroup, std::to_string(gender) + EnumUtil::ToName(nationality), "firstName");
}

std::string GetClassifiedLastNameByNationality(Nationality nationality) {
    return DrawName(Store().lastNamesByGroup, EnumUtil::ToName(nationality), "lastName");
}

// Reservoir sampling: every set of `count` readers is equally likely.
Rows<ReaderRankSetting> FindDifferentReadersByNum(int count) {
    Rows<ReaderRankSetting> chosen;
    int seen = 0;
    for (const ReaderRankSetting& reader : ReaderRankList()) {
        if (++seen <= count) {
            // The first `count` readers fill the places. With a count of 2, the third reader draws
            // from 0 to 2 and replaces a chosen one on 0 or 1, which is a chance of 2 in 3. A
            // count of 0 chooses nobody.
            chosen.push_back(&reader);
        } else if (const int place = RandomManager::Next(0, seen); place < count) {
            chosen[place] = &reader;
        }
    }
    return chosen;
}

}  // namespace DataTable
