/*
 * Makes random writer names, pen names and book titles by joining words from settings tables.
 * Writer names follow one of three forms, and pen names are writer names drawn again until one is
 * short enough and passes the word filter. Titles take a random pattern row of the requested type
 * and set a word before, after or inside it. When nothing suitable is found the result is an empty
 * string, which callers must be ready for.
 */
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

using namespace RuleContext;

namespace {

constexpr std::size_t longestOfferedPenName = 6;
constexpr int penNameAttempts = 100;

// A random word of one column of the pen-name table; empty when it has none to give.
std::string Word(std::string RdmnameSetting::*column, const std::string& except = "") {
    std::vector<const std::string*> words;
    for (const RdmnameSetting& row : DataTable::RdmnameList()) {
        const std::string& word = row.*column;
        // Blank cells are left out, as columns may be filled to different lengths. The pointers
        // refer to the table's own strings, and only the chosen one is copied.
        if (!word.empty() && word != except) words.push_back(&word);
    }
    return words.empty() ? "" : *AnyOf(words);
}

std::string TitleWord(int column, const DataTable::Rows<RdmBookNameSetting>& candidates) {
    switch (column) {
        case 1:
            return DataTable::rdmRdmComposite1(candidates);
        case 2:
            return DataTable::rdmRdmComposite2(candidates);
        case 3:
            return DataTable::rdmRdmComposite3(candidates);
        case 4:
            return DataTable::rdmRdmComposite4(candidates);
        case 5:
            return DataTable::rdmRdmComposite5(candidates);
        case 6:
            return DataTable::rdmRdmComposite6(candidates);
        default:
            return {};
    }
}

}  // namespace

std::string RoleManager::RandomWriterName() {
    const int form = RandomManager::Next(1, 4);
    if (form == 3) {
        // The first draw gets its own statement because C++ does not fix the order in which the
        // two sides of a plus are evaluated. This keeps the sequence of random draws the same
        // everywhere.
        const std::string firstName = Word(&RdmnameSetting::firstName);
        return firstName + Word(&RdmnameSetting::lastName);
    }
    const std::string noun = Word(&RdmnameSetting::mingci);
    if (form == 2) return Word(&RdmnameSetting::xingrongci) + noun;
    // Excluding the first noun keeps the same word from standing on both sides. If the table has
    // no other noun, this part is empty.
    const std::string otherNoun = Word(&RdmnameSetting::mingci, noun);
    return noun + Word(&RdmnameSetting::dandongci) + otherNoun;
}

std::string RoleManager::RandomPenName() {
    for (int attempt = 0; attempt < penNameAttempts; ++attempt) {
        std::string name = RandomWriterName();
        // Length is counted in characters, not bytes, so six Chinese characters still fit although
        // they take 18 bytes in UTF-8.
        if (Utf8::Length(name) <= longestOfferedPenName && !DataTable::IsScreening(name)) return name;
    }
    // After 100 rejected names it gives up, so a strict filter cannot hang the game.
    return {};
}

std::string RoleManager::RandomBookName(int writeTypeSettingId) {
    const auto candidates = DataTable::GetRdmBookNameSettingListByType(writeTypeSettingId);
    if (candidates.empty()) return {};
    const RdmBookNameSetting& pattern = *AnyOf(candidates);
    // The pattern's composite type chooses which of the six word columns to draw from, using all
    // rows of the type and not just the pattern's own. Any other number gives an empty word,
    // leaving only the fixed text.
    const std::string word = TitleWord(CommonUtil::ToInt32(pattern.compositeType), candidates);
    // With fixed parts A and C and the word B, rule 1 gives BA, rule 2 gives AB and rule 3 gives
    // ABC. An unknown rule gives no title at all.
    switch (CommonUtil::ToInt32(pattern.rule)) {
        case 1:
            return word + pattern.struct1;
        case 2:
            return pattern.struct1 + word;
        case 3:
            return pattern.struct1 + word + pattern.struct2;
        default:
            return {};
    }
}
