/*
 * Checks how a chapter number picks its raw text out of a novel's table row, and how raw text
 * becomes a headed, indented chapter.
 */
#include "writing/readers/NovelText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

ThemeNovelSetting Novel(const std::string& extras) {
    nlohmann::json row{{"extraChpters", extras}, {"finalChapter", "final"}, {"unfinishedChapter", "unfinished"}};
    for (int volume = 1; volume <= 10; ++volume) {
        std::string parts;
        for (int part = 0; part < 5; ++part) parts += fmt::format("{}v{}p{}", part ? "|" : "", volume, part);
        row[fmt::format("volume_{}", volume)] = parts;
    }
    return TableRow::FromJson<ThemeNovelSetting>(row.dump()).value();
}

}  // namespace

TEST(NovelText, ChaptersReadTheirVolumePartOrTheExtras) {
    const ThemeNovelSetting novel = Novel("e0|e1|e2");
    struct Case {
        int chapter;
        bool finishing;
        const char* source;
    };
    // Five chapters share a volume: chapter 7 has index 6, so volume 6 / 5 + 1 = 2 and part 6 % 5
    // = 1. From 51 on the extras repeat: 57 has index 6, and 6 % 3 = 0 gives e0.
    for (const Case c : {Case{1, false, "v1p0"}, Case{6, false, "v2p0"}, Case{7, false, "v2p1"},
                         Case{50, false, "v10p4"}, Case{51, false, "e0"}, Case{53, false, "e2"}, Case{57, false, "e0"},
                         Case{40, true, "unfinished"}, Case{60, true, "final"}}) {
        EXPECT_EQ(NovelText::ChapterSource(novel, c.chapter, c.finishing), c.source) << c.chapter;
    }
    EXPECT_EQ(NovelText::ChapterSource(Novel("e0|e1"), 53, false), "e0");
}

TEST(NovelText, AHeadingNamesBothPrintedChaptersAndParagraphsAreIndented) {
    // Chapter 12 prints as 2 × 12 - 1 = 23 and 24. The last argument counts the line breaks after
    // the heading.
    EXPECT_EQ(NovelText::Compose(12, "\n甲\n乙\n\n", 2), "第二十三、二十四章\n\n　　甲\n　　乙");
    EXPECT_EQ(NovelText::Compose(1, "甲", 1), "第一、二章\n　　甲");
}
