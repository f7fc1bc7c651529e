/*
 * Keeps the high scores as one text in a preference and works on them by parsing the text,
 * changing the entries and writing them back. Record holds the rules on plain strings; SaveScoer
 * and SList tie it to the preference.
 */
#include "career/finished/ScoreList.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "shell/notices/Tongzhi.h"

namespace ScoreList {
namespace {

constexpr char kNameEnd = '!';
constexpr char kEntryEnd = '@';

// Reads the leading digits, so "12x" gives 12. With no digits, or a number too large for int,
// from_chars leaves score at its initial 0.
int ParseScore(const std::string& digits) {
    int score = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), score);
    return score;
}

// In a list of exactly ten, a score that reaches the lowest one drops it (the later of equals). True when it did.
bool MakeRoom(std::vector<HigestScoer>& entries, int score) {
    if (entries.size() != kMostEntries) return false;
    auto lowest = entries.begin();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // The <= moves on to the later of equals: in 5 3 3 the second 3 is chosen.
        if (it->Scoer <= lowest->Scoer) lowest = it;
    }
    if (score < lowest->Scoer) return false;
    entries.erase(lowest);
    return true;
}

}  // namespace

// An entry counts only once its end mark is reached: "A!5@B!7" yields A alone, and the unfinished
// rest is dropped.
std::vector<HigestScoer> Parse(const std::string& text) {
    std::vector<HigestScoer> entries;
    std::string name;
    std::string score;
    bool inScore = false;
    for (const char c : text) {
        if (!inScore && c == kNameEnd) {
            inScore = true;
        } else if (inScore && c == kEntryEnd) {
            entries.push_back({name, ParseScore(score)});
            name.clear();
            score.clear();
            inScore = false;
        } else {
            (inScore ? score : name) += c;
        }
    }
    return entries;
}

std::string Write(const std::vector<HigestScoer>& entries) {
    std::string text;
    for (const HigestScoer& entry : entries) text += entry.Name + kNameEnd + std::to_string(entry.Scoer) + kEntryEnd;
    return text;
}

std::string Record(const std::string& text, const HigestScoer& scored) {
    // The two marks cannot stand in a name.
    HigestScoer entry = scored;
    // Done before the search, so that the name is compared in the form it is stored in: "A!b"
    // finds "Ab".
    std::erase_if(entry.Name, [](char c) { return c == kNameEnd || c == kEntryEnd; });
    std::vector<HigestScoer> entries = Parse(text);
    const auto same = std::ranges::find(entries, entry.Name, &HigestScoer::Name);
    if (same != entries.end()) {
        // Returning the very text passed in lets SaveScoer see that nothing changed and skip the
        // write.
        if (same->Scoer >= entry.Scoer) return text;
        // Set before MakeRoom runs: the lowest of the list then cannot lie above this score, so a
        // list of ten always loses an entry here.
        same->Scoer = entry.Scoer;
        // A full list still gives up its lowest score, even to a name that only bettered its own.
        MakeRoom(entries, entry.Scoer);
        return Write(entries);
    }
    // MakeRoom also answers false for a list that is not full, so the size decides: four entries
    // simply gain a fifth, while ten whose lowest is out of reach stay as they are.
    if (!MakeRoom(entries, entry.Scoer) && entries.size() >= kMostEntries) return text;
    entries.push_back(entry);
    return Write(entries);
}

std::optional<std::vector<HigestScoer>> SList() {
    // Asks whether the preference exists, not whether it holds entries; an empty text passes and
    // gives an empty list without a toast.
    if (!engine::Prefs::Has(kPreference)) {
        Tongzhi::S->CreatTongzhi("没有最高分");
        return std::nullopt;
    }
    return Parse(engine::Prefs::GetString(kPreference));
}

void SaveScoer(const HigestScoer& entry) {
    Log::Info("保存分数");
    const std::string stored = engine::Prefs::GetString(kPreference);
    const std::string recorded = Record(stored, entry);
    if (!engine::Prefs::Has(kPreference) || recorded != stored) engine::Prefs::SetString(kPreference, recorded);
}

}  // namespace ScoreList
