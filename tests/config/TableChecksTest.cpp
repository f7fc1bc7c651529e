/*
 * Checks the rules that screen table contents, judging them by the exact error texts they log.
 * Whole tables are installed through Load, while the novel checks are also run on a single row
 * built by hand.
 */
#include <gtest/gtest.h>

#include "config/TableFixture.h"

using namespace DataTable;
using namespace TableFixture;

namespace {

// The empty and the blank entry have to be skipped, as every text contains the empty one. "ab"
// stands before "b" to show which of two matches is reported.
constexpr const char* bannedWords =
    R"([{"screeningStr":""}, {"screeningStr":"ab"}, {"screeningStr":"b"}, {"screeningStr":" "}])";

Texts Findings(void (*check)(const ThemeNovelSetting&), const ThemeNovelSetting& novel) {
    // Has to exist before the check runs, since it gathers what is logged during its lifetime.
    engine::Log::Capture log;
    check(novel);
    return log.errors;
}

TEST(TableChecks, TheFirstBannedWordIsReportedAndEmptyOnesAreSkipped) {
    Load({{"screening", bannedWords}});
    engine::Log::Capture log;
    for (const char* allowed : {"", "  ", "青衫", "AB"}) EXPECT_FALSE(IsScreening(allowed)) << allowed;
    EXPECT_TRUE(IsScreening("xb"));
    // Contains both "ab" and "b", but only "ab", the earlier entry, is logged. "AB" passed above
    // because case counts.
    EXPECT_TRUE(IsScreening("abc"));
    EXPECT_EQ(log.errors, (Texts{"出现了屏蔽词：b", "出现了屏蔽词：ab"}));
}

TEST(TableChecks, NameTablesAreScreenedOnlyInDebugMode) {
    const std::map<std::string, std::string> tables = {
        {"screening", bannedWords}, {"rdmBookName", R"([{"id":"4","struct2":"xb","composite6":"ab"}])"}};
    EXPECT_EQ(Load(tables), Texts{});
    // The banned cell logs two errors, first the word found and then the row's id with the cell's
    // text.
    EXPECT_EQ(Load(tables, true), (Texts{"出现了屏蔽词：b", "4有屏蔽词：xb"}));
}

TEST(TableChecks, ThemeNovelContent) {
    ThemeNovelSetting novel;
    // Five pieces, of which the empty middle one counts too. The loop overwrites every cell, so
    // the ids must be set after it.
    for (std::string& cell : novel.MutableCells()) cell = "一|二||四|五";
    novel.id = "502";
    novel.themeId = "50";
    EXPECT_EQ(Findings(CheckThemeNovelContent, novel), Texts{});

    novel.extraChpters = "番外";
    novel.themeId = "21";
    // A trailing "|" adds a sixth, empty piece, which breaks the rule of five chapters.
    novel.volume_2 += "|";
    novel.volume_10 = "";
    EXPECT_EQ(Findings(CheckThemeNovelContent, novel),
              (Texts{"小说内容表502的ExtraChapter不包含|", "小说内容表502的ThemeId命名方式异常",
                     "小说内容表502的Volume_2为并没有包含5章", "小说内容表502的Volume_10为空"}));

    // Loading runs both checks and keeps the row: eight columns, ten volumes and the lines are empty.
    EXPECT_EQ(Load({{"themeNovel", R"([{"id":"1"}])"}}).size(), 19u);
    EXPECT_TRUE(GetThemeNovelBySettingId(1));
}

TEST(TableChecks, StageLines) {
    const std::string lines = "小说内容表7的台词信息";
    const std::map<std::string, Texts> cases = {
        {"50:2:好|1:-1:好", {}},
        {"", {lines + "部分为空"}},
        {"3:0:好|60:2:好", {lines + "章节数大于了50"}},
        {"3:3", {lines + "格式有误！", lines + "角色index大于或等于了角色总数"}},
        {"3:0:好|", {lines + "部分以|结尾了", lines + "格式有误！"}},
    };
    ThemeNovelSetting novel;
    novel.id = "7";
    // Three characters make 0 to 2 the valid indexes, and -1 is accepted as well. So "3:3" fails
    // twice: it lacks its third part, and its index equals the number of characters.
    novel.characterInfo = "甲|乙|丙";
    for (const auto& [stageLines, findings] : cases) {
        novel.stageLines = stageLines;
        EXPECT_EQ(Findings(CheckThemeNovelStageLine, novel), findings) << stageLines;
    }
}

}  // namespace
