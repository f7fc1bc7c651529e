/*
 * Searches texts for banned words and examines the written content of theme novels. The novel
 * checks only log their findings and alter nothing, so a row with mistakes stays in use. They
 * share a helper that reports an empty column and tells the caller whether there is text worth
 * examining further.
 */
#include "config/TableStore.h"
#include "engine/core/Log.h"
#include "shell/util/Utf8.h"

namespace DataTable {
namespace {

constexpr size_t chaptersPerVolume = 5;
constexpr int lastWrittenChapter = 50;

void Report(const ThemeNovelSetting& novel, std::string_view finding) {
    engine::Log::Error("小说内容表{}的{}", novel.id, finding);
}

// Reports an empty column, and answers whether it has a text.
bool CheckFilled(const ThemeNovelSetting& novel, const std::string& text, std::string_view label) {
    if (text.empty()) Report(novel, fmt::format("{}为空", label));
    return !text.empty();
}

void CheckVolumes(const ThemeNovelSetting& novel) {
    int number = 0;
    for (const std::string* volume :
         {&novel.volume_1, &novel.volume_2, &novel.volume_3, &novel.volume_4, &novel.volume_5, &novel.volume_6,
          &novel.volume_7, &novel.volume_8, &novel.volume_9, &novel.volume_10}) {
        const std::string label = fmt::format("Volume_{}", ++number);
        // The split is tried only on a filled volume, so an empty one is reported once, as empty.
        // Five chapters means four separators, as in "a|b|c|d|e".
        if (CheckFilled(novel, *volume, label) && Utf8::Split(*volume, '|').size() != chaptersPerVolume) {
            Report(novel, label + "为并没有包含5章");
        }
    }
}

}  // namespace

bool IsScreening(std::string_view text) {
    if (Utf8::IsBlank(text)) return false;
    // The search ends at the first banned word that occurs, so one call logs at most one. It finds
    // nothing until the word list has been loaded.
    for (const ScreeningSetting& row : Store().screening) {
        // An empty word would occur in every text.
        if (row.screeningStr.empty() || !Utf8::Contains(text, row.screeningStr)) continue;
        engine::Log::Error("出现了屏蔽词：{}", row.screeningStr);
        return true;
    }
    return false;
}

void CheckThemeNovelContent(const ThemeNovelSetting& novel) {
    CheckFilled(novel, novel.characterInfo, "CharacterInfo");
    CheckFilled(novel, novel.characterOutline, "CharacterOutline");
    if (CheckFilled(novel, novel.extraChpters, "ExtraChapter") && !Utf8::Contains(novel.extraChpters, "|")) {
        Report(novel, "ExtraChapter不包含|");
    }
    CheckFilled(novel, novel.finalChapter, "FinalChapter");
    // The theme id may stand anywhere in the row's id: theme 12 is accepted in row 1203 and in row
    // 312.
    if (CheckFilled(novel, novel.themeId, "ThemeId") && !Utf8::Contains(novel.id, novel.themeId)) {
        Report(novel, "ThemeId命名方式异常");
    }
    CheckFilled(novel, novel.themeSummary, "ThemeSummary");
    CheckFilled(novel, novel.unfinishedChapter, "UnFinishedChapter");
    CheckFilled(novel, novel.writerName, "WriterName");
    CheckVolumes(novel);
}

void CheckThemeNovelStageLine(const ThemeNovelSetting& novel) {
    if (!CheckFilled(novel, novel.stageLines, "台词信息部分")) return;
    if (novel.stageLines.ends_with('|')) Report(novel, "台词信息部分以|结尾了");

    // Character indexes count from 0, so with three characters 0 to 2 pass and 3 is reported.
    const auto characterCount = std::ssize(Utf8::Split(novel.characterInfo, '|'));
    for (const std::string& entry : Utf8::Split(novel.stageLines, '|')) {
        const std::vector<std::string> fields = Utf8::Split(entry, ':');  // chapter, character index, line
        if (fields.size() != 3) Report(novel, "台词信息格式有误！");
        if (CommonUtil::ToInt32(fields[0]) > lastWrittenChapter) Report(novel, "台词信息章节数大于了50");
        // An entry of the wrong shape is reported but still examined, so the index is read only if
        // there is a second field.
        if (fields.size() > 1 && CommonUtil::ToInt32(fields[1]) >= characterCount) {
            Report(novel, "台词信息角色index大于或等于了角色总数");
        }
    }
}

}  // namespace DataTable
