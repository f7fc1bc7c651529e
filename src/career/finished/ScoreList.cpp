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

int ParseScore(const std::string& digits) {
    int score = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), score);
    return score;
}

}  // namespace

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
    std::erase_if(entry.Name, [](char c) { return c == kNameEnd || c == kEntryEnd; });
    std::vector<HigestScoer> entries = Parse(text);
    const auto same = std::ranges::find(entries, entry.Name, &HigestScoer::Name);
    if (same != entries.end()) {
        if (same->Scoer >= entry.Scoer) return text;
        same->Scoer = entry.Scoer;
        return Write(entries);
    }
    if (entries.size() >= kMostEntries) {
        // The lowest score; of equals, the later one.
        auto lowest = entries.begin();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->Scoer <= lowest->Scoer) lowest = it;
        }
        if (entry.Scoer < lowest->Scoer) return text;
        entries.erase(lowest);
    }
    entries.push_back(entry);
    return Write(entries);
}

std::optional<std::vector<HigestScoer>> SList() {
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
