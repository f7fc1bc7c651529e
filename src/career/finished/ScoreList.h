#pragma once

#include <optional>
#include <string>
#include <vector>

// The local high scores, kept in one preference as "name!score@" entries, at most ten.
struct HigestScoer {
    std::string Name;
    int Scoer = 0;
};

namespace ScoreList {

inline constexpr const char* kPreference = "ScoreL";
inline constexpr size_t kMostEntries = 10;

// The entries in stored order; a score that is no number reads as 0.
std::vector<HigestScoer> Parse(const std::string& text);
std::string Write(const std::vector<HigestScoer>& entries);

// Records a score in a stored text. A name already there keeps the higher of its two scores. A new name joins while
// there is room; in a list of exactly ten it takes the place of the lowest score (the later of equals) when it
// reaches it. A name that betters its own score in a list of ten also drops the lowest entry then, which may be its
// own, so that the list shrinks to nine.
std::string Record(const std::string& text, const HigestScoer& entry);

// The same on the preference. None, with a toast, when nothing is stored.
std::optional<std::vector<HigestScoer>> SList();
void SaveScoer(const HigestScoer& entry);

}  // namespace ScoreList
