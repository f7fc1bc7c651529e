/*
 * Finds a chapter's raw text in the novel's columns, fills in the characters and lays it out under
 * a heading. ChapterText chains ChapterSource, the content filter and Compose; NovelOf supplies
 * the novel from the JSON saved with the book.
 */
#include "writing/readers/NovelText.h"

#include "records/RoleDataModel.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/TextFillers.h"
#include "shell/util/Utf8.h"

namespace NovelText {

namespace {

std::string Part(const std::string& list, int index) {
    const std::vector<std::string> parts = Utf8::Split(list, '|');
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index] : std::string();
}

}  // namespace

std::optional<ThemeNovelSetting> NovelOf(const RoleData::ThemeNovelData& story) {
    if (story.themenovelid() == 0 || story.isselfcust() || story.themenovelsettingjson().empty()) return std::nullopt;
    return TableRow::FromJson<ThemeNovelSetting>(story.themenovelsettingjson());
}

// A closing chapter ignores the volumes: up to chapter 50 it takes unfinishedChapter, beyond that
// finalChapter. Otherwise chapter 12 is the second part of volume_3, as 11 / 5 + 1 = 3 and 11 % 5
// = 1. Past 50 the extra parts repeat in turn: with 2 of them, chapters 51 and 53 share the first.
std::string ChapterSource(const ThemeNovelSetting& novel, int chapter, bool finishing) {
    if (finishing) return chapter <= kChaptersInVolumes ? novel.unfinishedChapter : novel.finalChapter;
    if (chapter < 1) return {};
    if (chapter > kChaptersInVolumes) {
        const int parts = static_cast<int>(Utf8::Split(novel.extraChpters, '|').size());
        return Part(novel.extraChpters, (chapter - kChaptersInVolumes - 1) % parts);
    }
    const std::string column = fmt::format("volume_{}", (chapter - 1) / kChaptersPerVolume + 1);
    return Part(TableRow::FindColumn(novel, column).value_or(""), (chapter - 1) % kChaptersPerVolume);
}

// Chapter 3 is headed "第五、六章". Outer line feeds are trimmed first, or they would become empty
// indented paragraphs; the format string indents the first paragraph and the replacement the
// others.
std::string Compose(int chapter, std::string_view body, int lineFeeds) {
    while (body.starts_with('\n')) body.remove_prefix(1);
    while (body.ends_with('\n')) body.remove_suffix(1);
    return fmt::format("第{}、{}章{}　　{}", UIUtil::ChangeArabicToChinese(2 * chapter - 1),
                       UIUtil::ChangeArabicToChinese(2 * chapter), std::string(lineFeeds, '\n'),
                       Utf8::ReplaceAll(body, "\n", "\n　　"));
}

std::string ChapterText(const ThemeNovelSetting& novel, const RoleData::ThemeNovelData& story, int chapter,
                        bool finishing, int lineFeeds) {
    return Compose(chapter, UIUtil::ThemeNovelContentFilter(ChapterSource(novel, chapter, finishing), story),
                   lineFeeds);
}

}  // namespace NovelText
