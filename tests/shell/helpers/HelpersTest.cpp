/*
 * Checks the helpers that fill story texts and apply small game rules, calling them directly on
 * role data that each test prepares first. The fillers replace bracketed tokens from the role, the
 * running book or a cast; the rule helpers work on site levels and stage lines.
 */
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/helpers/TextFillers.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

RoleData::NovelCharacterData Character(const char* first, const char* last, Nationality nationality) {
    RoleData::NovelCharacterData character;
    character.set_firstname(first);
    character.set_lastname(last);
    character.set_nationality(static_cast<int>(nationality));
    return character;
}

TEST(TextFillers, AnAbsentSourceGivesAnEmptyText) {
    Setups::StartRole({.name = "墨白"});
    // With no running book the tokens about it become empty, which leaves the two slashes side by
    // side. The author's name comes from the role, and the hero's token falls back to a general
    // word.
    TheUpdatingBook::S->UpdatingBook.reset();
    EXPECT_EQ(UIUtil::FansCommentFilter("[作者名字]/[小说名字][题材][章节数][当前网站][上个网站][上本书名]/[主角名字]"),
              "墨白//主角");
    EXPECT_EQ(UIUtil::BulletFitter("[玩家作品]"), "墨白的作品");
}

TEST(TextFillers, ADirectorSpeaksOfTheRunningSerialNotAnEarlierFilm) {
    Setups::StartRole();
    // The film is stored first, so that the filler has both names to choose from and must take the
    // running book's.
    RoleDataModel::Instance().GetBookData().mutable_moviedata()->set_name("旧片");
    TheUpdatingBook::S->UpdatingBook.emplace().Name = "新书";
    EXPECT_EQ(UIUtil::DirectorRefuseFilter("[电影名字]不行"), "《新书》不行");
}

TEST(TextFillers, ANovelGetsItsCastAndItsLineBreaks) {
    // The nationality decides the order of names: the English one is given name, dot, family name,
    // the Chinese one family name first without a dot. The short form takes the last character of
    // the given name, 山 from 青山.
    const std::vector cast{Character("艾达", "格林", Nationality::ENG), Character("青山", "林", Nationality::CN)};
    EXPECT_EQ(UIUtil::ThemeNovelContentFilter("[角色1姓名]\\n\\u3000[角色2姓名]...阿[角色2单名]", cast),
              "艾达·格林\n\u3000林青山…阿山");
    // An empty cast yields an empty text even though this content has no token to fill.
    EXPECT_EQ(UIUtil::ThemeNovelContentFilter("正文", std::vector<RoleData::NovelCharacterData>{}), "");
}

TEST(RuleHelpers, TheAbilityTierFallsWithTheSiteAndStaysWithinItsBounds) {
    Setups::StartRole();
    const int site = CommonUtil::ToInt32(DataTable::FindNetListByLevel(2).at(0)->id);
    // The third argument is added at the end. Ability 1 is held at the lower bound 1 and 20 at the
    // upper bound 7, giving 101 and 107. In between, 6.5 comes out 4 lower at this level 2 site.
    EXPECT_EQ(CommonUtil::GetZhanLi(1, site, 100), 101);
    EXPECT_EQ(CommonUtil::GetZhanLi(20, site, 100), 107);
    EXPECT_EQ(CommonUtil::GetZhanLi(6.5, site, 0), 2.5);
}

TEST(RuleHelpers, StageLinesAreDroppedWhenOneNamesAMissingCharacter) {
    Setups::Launch();
    RoleData::ThemeNovelData novel;
    novel.set_themenovelid(DataTable::ThemeNovelDic().begin()->first);
    for (int i = 0; i < 10; ++i) novel.add_allcharacterdata();
    CommonUtil::SetThemeNovelCharacterStageLines(novel);
    EXPECT_GT(novel.stagelines_size(), 0);

    // Clearing the characters leaves the earlier stage lines in the record, so a size of 0 proves
    // that the second call drops them.
    novel.clear_allcharacterdata();
    novel.add_allcharacterdata();
    CommonUtil::SetThemeNovelCharacterStageLines(novel);
    EXPECT_EQ(novel.stagelines_size(), 0);
}

}  // namespace
