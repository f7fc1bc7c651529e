#pragma once

#include <optional>
#include <string>

#include "config/rows/WritingRows.h"

namespace RoleData {
class ThemeNovelData;
}

// The text of a book's chapters, taken from its ready-made novel with the book's own characters put in. A chapter of
// the game is printed as two, so its heading names both.
namespace NovelText {

inline constexpr int kChaptersPerVolume = 5;
inline constexpr int kChaptersInVolumes = 50;

// The novel behind a book's text; none for a book without one, from an old save, or with a self-made cast.
std::optional<ThemeNovelSetting> NovelOf(const RoleData::ThemeNovelData& story);

// The raw text of a chapter, from 1. The closing chapter of a book is its own text, which depends on its length.
// A part that the table lacks reads as empty.
std::string ChapterSource(const ThemeNovelSetting& novel, int chapter, bool finishing);

// "第一、二章" and the body with every paragraph indented. The live reader puts one line feed after the heading and
// the book's reader two.
std::string Compose(int chapter, std::string_view body, int lineFeeds);
std::string ChapterText(const ThemeNovelSetting& novel, const RoleData::ThemeNovelData& story, int chapter,
                        bool finishing, int lineFeeds);

}  // namespace NovelText
