/*
 * Checks the shipped data tables against the code that consumes them: bracketed placeholders,
 * column references, chapter lists, character looks and generated names. The two Expect helpers
 * cut each text at its opening bracket and look up what stands before the closing one, in a list
 * of known names or among the row's own columns. Chapters gathers a novel's thirteen chapter
 * lists, so that the cast test and the repeat test read the same set. Most failures carry the cell
 * or row they came from, so one run can report many faulty rows.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/ShippedTables.h"
#include "rules/manager/RoleManager.h"

namespace {

using CommonUtil::ToInt32;

// Every name between square brackets is one that the text's reader fills in.
void ExpectPlaceholders(const Texts& known, const std::vector<Column>& columns) {
    for (const Column& column : columns) {
        for (const Cell& cell : column) {
            // Cutting at '[' leaves a name at the head of each piece but the first: "写[题材]的[作者名字]"
            // gives "写", "题材]的" and "作者名字]". Piece 0 stands before the first bracket, so the loop
            // below starts at 1.
            const Texts pieces = Utf8::Split(cell.text, '[');
            // Equal piece counts mean as many closing brackets as opening ones.
            EXPECT_EQ(Utf8::Split(cell.text, ']').size(), pieces.size()) << cell.where << " has a stray bracket";
            for (size_t i = 1; i < pieces.size(); ++i) {
                const std::string name = Utf8::Split(pieces[i], ']').front();
                EXPECT_TRUE(std::ranges::count(known, name)) << cell.where << " holds [" << name << "]";
            }
        }
    }
}

// Every {column} or {Format:column} in a text names a column of its own row.
template <class Row>
void ExpectOwnColumns(const std::vector<Row>& rows, std::string Row::*text) {
    for (const Row& row : rows) {
        const Texts pieces = Utf8::Split(row.*text, '{');
        for (size_t i = 1; i < pieces.size(); ++i) {
            // "{F2:price}" leaves "F2:price}", then "F2:price", and the last part after the colon
            // is "price". Without a colon the whole name is the last part, so both forms take the
            // same path.
            const std::string column = Utf8::Split(Utf8::Split(pieces[i], '}').front(), ':').back();
            EXPECT_TRUE(TableRow::FindColumn(row, column)) << row.*text;
        }
    }
}

Column Chapters(const ThemeNovelSetting& novel) {
    Column lists;
    for (const std::string& list : {novel.volume_1, novel.volume_2, novel.volume_3, novel.volume_4, novel.volume_5,
                                    novel.volume_6, novel.volume_7, novel.volume_8, novel.volume_9, novel.volume_10,
                                    novel.extraChpters, novel.finalChapter, novel.unfinishedChapter}) {
        // The cell is labelled with the novel's id, so a failure tells the novel but not which of
        // the thirteen columns held the text.
        lists.push_back({"novel " + novel.id, list});
    }
    return lists.Entries();
}

TEST_F(ShippedTables, PlaceholdersAreKnownToTheirReaders) {
    ExpectPlaceholders({"小说名字", "题材", "作者名字", "章节数", "主角名字", "当前网站", "上个网站", "上本书名"},
                       {COLUMN(comment, des), COLUMN(letter, content)});
    ExpectPlaceholders({"读者", "金币数量", "作者名字", "作品名"}, {COLUMN(replyComment, content)});
    // Whisper rows are divided by fromScene: those above 4 are held to these two names, and those
    // up to 4 to the longer ceremony list below. The two conditions must stay complementary, or
    // some rows go unchecked.
    ExpectPlaceholders({"玩家名字", "玩家作品"},
                       {COLUMN(bulletScreen, des), COLUMN_IF(whisper, content, ToInt32(row.fromScene) > 4)});
    ExpectPlaceholders(
        {"玩家名字", "电影名字", "小说类型", "小说题材"},
        {COLUMN(director, acceptComment), COLUMN(director, refuseComment), COLUMN(director, friendshipComment),
         COLUMN(director, lowerPiaofComment), COLUMN(director, higherPiaofComment),
         COLUMN(director, normalPiaofComment), COLUMN(director, levelUpComment)});

    Texts ceremony = {"玩家名字", "玩家作品", "获奖作品", "获奖作者", "获奖题材"};
    // Both ends count, so 22 places, two months and two kinds add 88 names to the five above, such
    // as "本月月票榜第1名作者".
    for (const std::string& place : Numbers(1, 22)) {
        for (const std::string month : {"本月", "上月"}) {
            for (const char* what : {"名作者", "名作品"}) ceremony.push_back(month + "月票榜第" + place + what);
        }
    }
    ExpectPlaceholders(ceremony, {COLUMN_IF(whisper, content, ToInt32(row.fromScene) <= 4)});

    ExpectOwnColumns(Tables().house.list, &HouseSetting::functionAndCondition);
    ExpectOwnColumns(Tables().furniture.list, &FurnitureSetting::conditionDes);
    ExpectOwnColumns(Tables().activity.list, &ActivitySetting::UnlockDes);
}

// The first signing sale and the first auction open only after their prompt's last page.
TEST_F(ShippedTables, PromptsHavePagesForBothGenders) {
    for (const Column& pages : {COLUMN(guide, guideContent), COLUMN(guide, guideContent1)}) {
        for (const Cell& page : pages.Entries()) EXPECT_FALSE(Utf8::IsBlank(page.text)) << page.where;
    }
}

TEST_F(ShippedTables, NovelsNameOnlyTheirCast) {
    for (const ThemeNovelSetting& novel : Tables().themeNovel.list) {
        Texts names;
        // The cast size comes from the novel's own characterInfo. Three members allow 角色1 to 角色3
        // in six forms, 18 names, so a text that mentions [角色4姓名] fails.
        for (const std::string& member : Numbers(1, static_cast<int>(Utf8::Split(novel.characterInfo, '|').size()))) {
            for (const char* form : {"姓", "名", "单名", "姓名", "性别", "身份"})
                names.push_back("角色" + member + form);
        }
        // The rows are picked by address, so novel must stay a reference into the table: a copy
        // would match no row and these two columns would go unchecked.
        ExpectPlaceholders(names, {Chapters(novel), COLUMN_IF(themeNovel, characterOutline, &row == &novel),
                                   COLUMN_IF(themeNovel, stageLines, &row == &novel)});
    }
}

TEST_F(ShippedTables, NoChapterIsBlankOrUsedTwice) {
    Column all;
    for (const ThemeNovelSetting& novel : Tables().themeNovel.list) {
        for (const Cell& chapter : Chapters(novel)) {
            EXPECT_FALSE(Utf8::IsBlank(chapter.text)) << chapter.where;
            // Chapters of all novels go into one column before the comparison, so a text shared by
            // two novels is caught as well as one repeated within a novel.
            all.push_back(chapter);
        }
    }
    ExpectNoRepeats(all);
    ExpectNoRepeats(COLUMN(themeNovel, characterOutline));
    ExpectNoRepeats(COLUMN(themeNovel, themeSummary));
    ExpectNoRepeats(COLUMN(themeNovel, writerName));
    ExpectNoRepeats(COLUMN(themeNovel, referenceBook));
}

TEST_F(ShippedTables, EveryCastMemberHasALookOfTheirGender) {
    for (const ThemeNovelSetting& novel : Tables().themeNovel.list) {
        // Compares the genders of the novel's look rows with the first '$' field of each cast
        // entry. Whole lists are compared, so a missing or surplus look row fails just as a wrong
        // gender does.
        EXPECT_EQ(COLUMN_IF(themeNovelCharacter, gender, row.themeNovelId == novel.id).Values(),
                  COLUMN_IF(themeNovel, characterInfo, &row == &novel).Entries().Field(0, '$').Values())
            << "novel " << novel.id;
    }
    for (const ThemeNovelCharacterSetting& member : Tables().themeNovelCharacter.list) {
        // Malformed JSON throws here, which fails the test before any part is looked at.
        const auto look = nlohmann::json::parse(member.custJson);
        for (const std::string& type : Numbers(0, 14)) {
            SCOPED_TRACE("character " + member.id + ", type " + type);
            // A type that the look lacks falls back to an empty text, which cannot give the three
            // fields asked for below.
            const Texts fields = Utf8::Split(look.value("_" + type, ""), '|');  // id, picture, colour
            const CharacterCustSetting* part = DataTable::GetCharacterCustSettingById(ToInt32(fields[0]));
            // This has to be an ASSERT, since the next lines read through part and fields[1]. It
            // ends the whole test, so characters after the first broken one are not reported.
            ASSERT_TRUE(part && fields.size() == 3);
            // The look repeats the part's picture, so a changed iconName in the part table needs
            // the same change in each look that uses it. Of the colour, just its presence is
            // checked.
            EXPECT_EQ(part->type, type);
            EXPECT_EQ(part->iconName, fields[1]);
            EXPECT_EQ(part->IsFemale(), member.gender == "1");
        }
    }
}

// Sampled, because a banned word can also form where two harmless pieces meet.
TEST_F(ShippedTables, GeneratedNamesPassTheNameRules) {
    constexpr int draws = 2000;
    // Limits are in bytes, as size() counts them. A common Chinese character takes three in UTF-8,
    // so 51 bytes hold 17 of them and 15 bytes hold five.
    constexpr size_t bookNameBytes = 51;
    constexpr size_t characterNameBytes = 15;

    for (int draw = 0; draw < draws; ++draw) {
        const std::string name = RoleManager::Instance().RandomWriterName();
        // ASSERT stops at the first bad name, so a faulty word does not flood the log with up to
        // 2000 failures.
        ASSERT_FALSE(name.empty() || CommonUtil::WithNonChinese(name) || DataTable::IsScreening(name)) << name;
    }
    for (const WriteTypeSetting& type : Tables().writeType.list) {
        for (int draw = 0; draw < draws; ++draw) {
            const std::string name = RoleManager::Instance().RandomBookName(ToInt32(type.id));
            ASSERT_FALSE(name.empty() || name.size() > bookNameBytes || CommonUtil::WithIllegalChars(name) ||
                         DataTable::IsScreening(name))
                << type.chineseName << ": " << name;
        }
    }
    for (const RdmBookNameSetting& pattern : Tables().rdmBookName.list) {
        // A pattern with compositeType "2" needs a word in column "composite2" of at least one row
        // of its bookType. A column that does not exist counts as empty, so a mistyped
        // compositeType fails too.
        const auto givesAWord = [&](const RdmBookNameSetting* row) {
            return !TableRow::FindColumn(*row, "composite" + pattern.compositeType).value_or("").empty();
        };
        EXPECT_TRUE(
            std::ranges::any_of(DataTable::GetRdmBookNameSettingListByType(ToInt32(pattern.bookType)), givesAWord))
            << "title pattern " << pattern.id;
    }
    // The stored first and last names are few enough to be checked one by one, without sampling.
    for (const Column& names : {COLUMN(firstName, name), COLUMN(lastName, name)}) {
        for (const Cell& name : names) {
            EXPECT_FALSE(name.text.empty() || name.text.size() > characterNameBytes ||
                         CommonUtil::WithIllegalChars(name.text))
                << name.where;
        }
    }
}

}  // namespace
