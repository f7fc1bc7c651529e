/*
 * Draws a recommendation from a ranking and cuts a recruitment row into sections. Both Pick
 * overloads share one template, which takes the list by value because it may remove an entry.
 */
#include "flow/phone/SitePicks.h"

#include <algorithm>

#include "config/DataTable.h"
#include "engine/core/Random.h"
#include "shell/util/RandomManager.h"
#include "shell/util/Utf8.h"

namespace SitePicks {

namespace {

template <class Entry>
std::optional<Entry> PickFrom(std::vector<Entry> list, const std::set<std::string>& excluded) {
    const auto isExcluded = [&excluded](const Entry& entry) { return excluded.contains(entry.writerName); };
    const auto own = std::ranges::find_if(list, [](const Entry& entry) { return entry.isRole; });
    if (own != list.end()) {
        // Draws 0 to 49 favour the player's book, unless its writer is excluded.
        if (engine::Random::Range(0, kRoleDrawBound) < kRoleDrawHits && !isExcluded(*own)) return *own;
        // Removed before the top ten is counted, so the book cannot be drawn below and the
        // eleventh entry may move up.
        list.erase(own);
    }
    // Also reached when the player's book was the sole entry and was passed over.
    if (list.empty()) return std::nullopt;

    std::vector<const Entry*> eligible;
    const std::size_t top = std::min<std::size_t>(list.size(), kTopDrawn);
    for (std::size_t i = 0; i < top; ++i)
        if (!isExcluded(list[i])) eligible.push_back(&list[i]);
    // This fallback ignores `excluded`, so a writer already shown can come back.
    if (eligible.empty()) return list.front();
    return *eligible[RandomManager::Next(0, static_cast<int>(eligible.size()))];
}

std::string At(const std::vector<std::string>& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : std::string{};
}

}  // namespace

std::optional<MoonCardRangeData> Pick(std::vector<MoonCardRangeData> list, const std::set<std::string>& excluded) {
    return PickFrom(std::move(list), excluded);
}

std::optional<NewBookRankSingleData> Pick(std::vector<NewBookRankSingleData> list,
                                          const std::set<std::string>& excluded) {
    return PickFrom(std::move(list), excluded);
}

std::vector<RecruitSection> RecruitSections(const RecruitWriterSetting* row) {
    if (!row || Utf8::IsBlank(row->bigTitle)) return {};
    const std::vector<std::string> titles = Utf8::Split(row->bigTitle, "|");
    // "$" parts sections and "|" stays inside for the entries: titles "A|B" with icons "x|y$z"
    // give A "x|y" and B "z".
    const std::vector<std::string> icons = Utf8::Split(row->iconName, "$");
    const std::vector<std::string> smallTitles = Utf8::Split(row->smallTitle, "$");
    const std::vector<std::string> contents = Utf8::Split(row->smallContent, "$");
    std::vector<RecruitSection> sections;
    for (std::size_t i = 0; i < titles.size(); ++i)
        sections.push_back({titles[i], At(icons, i), At(smallTitles, i), At(contents, i)});
    return sections;
}

}  // namespace SitePicks
