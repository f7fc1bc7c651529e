/*
 * Replaces bracketed placeholders in table texts with current names and numbers. Each public
 * filter copies its text and runs a fixed list of replacements; Fill calls a source function only
 * if its placeholder occurs, while Replace takes a value that is already at hand. The sources read
 * shared state such as the running serial, the role's book data and the fan comment pools. Novel
 * texts take another path, in which FillNovel passes the characters one by one to FillCharacter.
 */
#include "shell/helpers/TextFillers.h"

#include "career/comments/FansComment.h"
#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

void Replace(std::string& text, std::string_view placeholder, std::string_view value) {
    text = Utf8::ReplaceAll(text, placeholder, value);
}

// Asks for the value only when the text has a place for it.
void Fill(std::string& text, std::string_view placeholder, std::string (*value)()) {
    if (Utf8::Contains(text, placeholder)) Replace(text, placeholder, value());
}

// The sources of the placeholders. One that is absent gives an empty text.

const TheUpdateingBookItem* Serial() {
    // Points into the holder's own book, so the sources fetch it afresh for each use instead of
    // keeping it.
    return TheUpdatingBook::S && TheUpdatingBook::S->UpdatingBook ? &*TheUpdatingBook::S->UpdatingBook : nullptr;
}

const RoleData::BookData& Books() {
    const auto& role = RoleDataModel::Instance().RoleInfo;
    // The default instance is static and has empty lists, so a reference can be returned even
    // without a role.
    return role ? role->bookdata() : RoleData::BookData::default_instance();
}

std::string SerialName() {
    return Serial() ? Serial()->Name : "";
}

std::string ThemeName() {
    // Theme id 0 means that the serial has no theme, and the table is not searched.
    if (!Serial() || Serial()->ThemeId == 0) return "";
    const FitSetting* theme = DataTable::FindFitSetting(Serial()->ThemeId);
    return theme ? theme->themeName : "";
}

std::string TypeName() {
    const WriteTypeSetting* type = Serial() ? DataTable::FindWriteTypeSetting(Serial()->TypeId) : nullptr;
    return type ? type->chineseName : "";
}

std::string ChapterCount() {
    // One step of Chapter counts as two chapters in the text: 5 gives "10".
    return Serial() ? std::to_string(Serial()->Chapter * 2) : "";
}

std::string LeadName() {
    const RoleData::ThemeNovelData& novel = Books().curthemenoveldata();
    // The first character of the current theme novel is the lead. With no novel, no cast or an
    // empty name, the general word for a lead stands in, so the sentence still reads.
    const bool hasCast = novel.themenovelid() != 0 && novel.allcharacterdata_size() > 0;
    const std::string name =
        hasCast ? CommonUtil::GetCharacterFullNameByNovelCharacterData(novel.allcharacterdata(0)) : "";
    return name.empty() ? "主角" : name;
}

std::string SiteName(int netSettingId) {
    const BookNetSetting* site = DataTable::FindBookNet(netSettingId);
    return site ? site->name : "";
}

std::string CurrentSiteName() {
    // The role is tested first, so RoleManager is not asked for a site without one.
    return RoleDataModel::Instance().RoleInfo ? SiteName(RoleManager::Instance().CurNetSettingId()) : "";
}

std::string LastSiteName() {
    return FansComment::s ? SiteName(FansComment::s->pools.lastBookNetSettingId) : "";
}

std::string LastBookName() {
    const auto& finished = Books().finishbookdatalist();
    // The last entry of the list counts as the previous book, so the result depends on the list's
    // order.
    return finished.empty() ? "" : finished.rbegin()->bookname();
}

void FillCharacter(std::string& text, int number, const RoleData::NovelCharacterData& character) {
    // The stem lacks its ending so that one search can rule out all six placeholders of a
    // character. "[角色1" also matches "[角色10姓]", but the replacements below use full placeholders
    // and leave that one alone.
    const std::string stem = "[角色" + std::to_string(number);
    if (!Utf8::Contains(text, stem)) return;
    const std::string& firstName = character.firstname();
    Replace(text, stem + "姓]", character.lastname());
    Replace(text, stem + "名]", firstName);
    // Keeps only the last character of the given name: "志明" gives "明".
    Replace(text, stem + "单名]", Utf8::Substring(firstName, Utf8::Length(firstName) - 1));
    Replace(text, stem + "性别]", character.gender() == 0 ? "男性" : "女性");
    Replace(text, stem + "身份]", character.career());
    Replace(text, stem + "姓名]", CommonUtil::GetCharacterFullNameByNovelCharacterData(character));
}

// The `auto` parameter lets one body serve both the vector and the message's own repeated field.
std::string FillNovel(std::string_view content, const auto& characters) {
    if (characters.empty()) return "";
    std::string text(content);
    // The table spells line breaks and wide spaces as escape sequences in plain characters. They
    // are converted before the names go in, so the names themselves are left as they are.
    Replace(text, "\\n", "\n");
    Replace(text, "...", "…");
    Replace(text, "\\u3000", "\u3000");
    int number = 0;
    // Placeholders count from 1, so the character at index 0 fills "[角色1姓名]".
    for (const RoleData::NovelCharacterData& character : characters) FillCharacter(text, ++number, character);
    return text;
}

}  // namespace

namespace UIUtil {

std::string FansCommentFilter(std::string_view content) {
    std::string text(content);
    Fill(text, "[小说名字]", SerialName);
    Fill(text, "[题材]", ThemeName);
    Replace(text, "[作者名字]", Role::Name);
    Fill(text, "[章节数]", ChapterCount);
    Fill(text, "[主角名字]", LeadName);
    Fill(text, "[当前网站]", CurrentSiteName);
    Fill(text, "[上个网站]", LastSiteName);
    Fill(text, "[上本书名]", LastBookName);
    return text;
}

std::string DirectorRefuseFilter(std::string_view content) {
    std::string text(content);
    Replace(text, "[玩家名字]", Role::Name);
    Replace(text, "[电影名字]", "《" + SerialName() + "》");
    Fill(text, "[小说类型]", TypeName);
    Fill(text, "[小说题材]", ThemeName);
    return text;
}

std::string BulletFitter(std::string_view content) {
    std::string text(content);
    const std::string book = SerialName();
    Replace(text, "[玩家名字]", Role::Name);
    // Without a serial the phrase is built from the writer's name, so "小明" gives "小明的作品" without
    // title marks.
    Replace(text, "[玩家作品]", book.empty() ? Role::Name + "的作品" : "《" + book + "》");
    return text;
}

std::string ThemeNovelContentFilter(std::string_view content,
                                    const std::vector<RoleData::NovelCharacterData>& characters) {
    return FillNovel(content, characters);
}

std::string ThemeNovelContentFilter(std::string_view content, const RoleData::ThemeNovelData& themeNovel) {
    return FillNovel(content, themeNovel.allcharacterdata());
}

}  // namespace UIUtil
