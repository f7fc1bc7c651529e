/*
 * Holds two casts, one parsed from a novel's table entry and one added by the player, and routes
 * changes to either through a lookup by character id. Building the ready-made cast parses each
 * entry, dresses it from the preset at the same position, and draws names once the whole list
 * stands. Name changes end in SetName, which decides whether a family name spreads. CommitTo then
 * copies the chosen cast into the novel record, so later edits reach that record only through
 * another commit.
 */
#include "writing/characters/NovelCast.h"

#include <algorithm>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/Utf8.h"
#include "writing/avatar/CharacterCustInfo.h"

namespace {

using RoleData::NovelCharacterData;

constexpr int kMale = 0;

// Counts the bytes a character takes in UTF-8. 李 (U+674E) lies between 0x800 and 0x10000, so it
// takes 3.
size_t EncodedSize(char32_t c) {
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    if (c < 0x10000) return 3;
    return 4;
}

Nationality NationalityOf(const NovelCharacterData& character) {
    return static_cast<Nationality>(character.nationality());
}

// Names are drawn from the pools of the three nationalities; one of none draws as CN.
Nationality NamePool(const NovelCharacterData& character) {
    // None falls to CN here, and so does a number outside the enum, which the numeric nationality
    // field of an entry can bring in.
    const Nationality nationality = NationalityOf(character);
    return nationality == Nationality::ENG || nationality == Nationality::JAP ? nationality : Nationality::CN;
}

// An entry reads "gender$identity$nationality$family"; its preset row gives the look.
NovelCharacterData ReadyMadeCharacter(const std::vector<std::string>& fields,
                                      const ThemeNovelCharacterSetting& preset) {
    // Only the gender is required, as at(0) throws on an empty list; a missing later field gets a
    // default.
    NovelCharacterData character;
    character.set_id(RoleDataModel::Instance().SetId());
    const std::string& gender = fields.at(0);
    character.set_gender(CommonUtil::ToInt32(gender));
    character.set_career(fields.size() > 1 ? fields[1] : "");

    RoleData::CharacterCustData& avatar = *character.mutable_custdata();
    avatar.set_gender(character.gender());
    // The fill comes before the preset is tried, so a character whose preset has another gender or
    // cannot be read still keeps the look data set here.
    RoleDataModel::FillAllAvailableCharacterCustData(avatar);
    // The genders are compared as text, so both tables must spell them the same way.
    if (preset.gender != gender) {
        Log::Error("角色性别不匹配！id：{}", preset.id);
    } else if (const auto look = CharacterCustInfo::FromJson(preset.custJson)) {
        look->ConvertData(avatar);
    } else {
        PanelMgr::Instance().OpenTipsHint(
            "默认捏脸数据导入错误",
            Text::Escape(fmt::format("当前小说题材id：{},角色人物是：{}", preset.themeNovelId, preset.name)));
    }

    const std::string nationality = fields.size() > 2 ? fields[2] : "";
    // The field is tried as a name first, then as a number; text that is neither is logged and
    // becomes CN.
    std::optional<Nationality> parsed = EnumUtil::ParseNationality(nationality);
    if (!parsed && CommonUtil::IsNum(nationality)) parsed = static_cast<Nationality>(CommonUtil::ToInt32(nationality));
    if (!parsed) Log::Error("国籍枚举转换失败，请检查表格是否存在字符串:{}", nationality);
    character.set_nationality(static_cast<int>(parsed.value_or(Nationality::CN)));
    // Entries without a family field all land in family 0 and therefore share one family name.
    character.set_familyid(fields.size() > 3 ? CommonUtil::ToInt32(fields[3]) : 0);
    return character;
}

}  // namespace

bool NovelCast::HasRoomFor(std::string_view text, char32_t character, size_t mostBytes) {
    // The text's size is in bytes, not characters. With a limit of 15, four Chinese characters (12
    // bytes) take a fifth to exactly 15, and a sixth is refused at 18.
    return text.size() + EncodedSize(character) <= mostBytes;
}

NovelCast::Half NovelCast::LeftHalf(const NovelCharacterData& character) {
    return NationalityOf(character) == Nationality::ENG ? Half::Given : Half::Family;
}

// Only draws and returns a name; storing it is left to SetName. The gender matters for given names
// alone.
std::string NovelCast::DrawName(const NovelCharacterData& character, Half half) {
    return half == Half::Family
               ? DataTable::GetClassifiedLastNameByNationality(NamePool(character))
               : DataTable::GetClassifiedFirstNameByGenderAndNationality(character.gender(), NamePool(character));
}

void NovelCast::BuildReadyMade(const ThemeNovelSetting& novel) {
    // The old cast goes before the counts are compared, so a mismatch leaves no characters of the
    // previous novel behind.
    readyMade.clear();
    const std::vector<std::string> entries = Utf8::Split(novel.characterInfo, '|');
    const auto& presets = DataTable::GetThemeNovelCharacterCustsByNovelId(CommonUtil::ToInt32(novel.id));
    if (entries.size() != presets.size()) {
        Log::Error("出错！默认人物捏脸数据数量与小说人物数量不同，请对比两表，小说id是：{}", novel.id);
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entry and preset are paired by position alone, so both tables must list the characters
        // in the same order.
        NovelCharacterData character = ReadyMadeCharacter(Utf8::Split(entries[i], '$'), *presets[i]);
        character.set_isleader(i == 0);
        readyMade.push_back(std::move(character));
    }
    // Names wait until the list is complete, because a family name is written to all members
    // present. Each member draws again for its family, so the last draw stands: with families 1,
    // 2, 1 the third character's draw replaces the first's. The loop walks a copy while DrawNames
    // writes to the real list.
    for (const NovelCharacterData& character : std::vector(readyMade)) DrawNames(character.id());
}

void NovelCast::Clear() {
    readyMade.clear();
    selfMade.clear();
}

// The pointer leads into one of the vectors, so it must not be kept across adding, removing,
// clearing or rebuilding; keep the id instead.
const NovelCharacterData* NovelCast::Find(std::uint64_t id) const {
    return const_cast<NovelCast*>(this)->Mutable(id);
}

NovelCharacterData* NovelCast::Mutable(std::uint64_t id) {
    for (auto* list : {&readyMade, &selfMade}) {
        const auto found = std::ranges::find(*list, id, &NovelCharacterData::id);
        if (found != list->end()) return &*found;
    }
    return nullptr;
}

bool NovelCast::IsSelfMade(std::uint64_t id) const {
    return std::ranges::find(selfMade, id, &NovelCharacterData::id) != selfMade.end();
}

void NovelCast::SetName(std::uint64_t id, Half half, const std::string& name) {
    NovelCharacterData* character = Mutable(id);
    if (!character) return;
    if (half == Half::Given) return character->set_firstname(name);
    // Self-made characters must not spread names by family id, since theirs is just the list's
    // size at creation and can repeat: after 0, 1, 2, removing one gives the next character 2
    // again.
    if (IsSelfMade(id)) return character->set_lastname(name);
    for (NovelCharacterData& member : readyMade) {
        if (member.familyid() == character->familyid()) member.set_lastname(name);
    }
}

// The pointer stays good across both SetName calls, as they change characters in place and never
// resize a list.
void NovelCast::DrawNames(std::uint64_t id, bool familyLocked, bool givenLocked) {
    const NovelCharacterData* character = Find(id);
    if (!character) return;
    if (!familyLocked) SetName(id, Half::Family, DrawName(*character, Half::Family));
    if (!givenLocked) SetName(id, Half::Given, DrawName(*character, Half::Given));
}

void NovelCast::SetAvatar(std::uint64_t id, const RoleData::CharacterCustData& avatar) {
    if (NovelCharacterData* character = Mutable(id)) *character->mutable_custdata() = avatar;
}

std::optional<std::string> NovelCast::AddRefusal() const {
    // Nine characters still leave room; the tenth fills the cast.
    if (static_cast<int>(selfMade.size()) >= kMostSelfMade) return "自定义角色数量不能超过十个哦~";
    return std::nullopt;
}

NovelCharacterData NovelCast::NewSelfMade() const {
    NovelCharacterData character;
    character.set_id(RoleDataModel::Instance().SetId());
    character.set_gender(kMale);
    character.set_nationality(static_cast<int>(Nationality::None));
    character.set_familyid(static_cast<int>(selfMade.size()));
    character.mutable_custdata()->set_gender(kMale);
    // The first character of an empty cast starts as leader.
    character.set_isleader(selfMade.empty());
    return character;
}

void NovelCast::AddSelfMade(const NovelCharacterData& character) {
    // A full cast, or an id already in either list, makes this do nothing and report nothing;
    // callers that need the reason ask AddRefusal first.
    if (AddRefusal() || Find(character.id())) return;
    if (!character.isleader()) return selfMade.push_back(character);
    // The old mark is cleared before the insertion, so the new leader at the front is the only
    // one.
    for (NovelCharacterData& other : selfMade) other.set_isleader(false);
    selfMade.insert(selfMade.begin(), character);
}

void NovelCast::RemoveSelfMade(std::uint64_t id) {
    const auto found = std::ranges::find(selfMade, id, &NovelCharacterData::id);
    if (found == selfMade.end()) return;
    // The mark is read before the erase, which invalidates the iterator. The character then at the
    // front inherits it.
    const bool wasLeader = found->isleader();
    selfMade.erase(found);
    if (wasLeader && !selfMade.empty()) selfMade.front().set_isleader(true);
}

int NovelCast::FirstEmptyName(bool selfMode) const {
    const auto& cast = Of(selfMode);
    const auto found = std::ranges::find_if(
        cast, [](const NovelCharacterData& c) { return c.firstname().empty() || c.lastname().empty(); });
    // Index 1 is reported as 2, so the number can be shown to the player as it is. An empty cast
    // also gives -1.
    return found == cast.end() ? -1 : static_cast<int>(found - cast.begin()) + 1;
}

int NovelCast::FirstBannedName(bool selfMode) const {
    const auto& cast = Of(selfMode);
    const auto found = std::ranges::find_if(cast, [](const NovelCharacterData& c) {
        // The two halves are checked separately, not as one joined name.
        return DataTable::IsScreening(c.firstname()) || DataTable::IsScreening(c.lastname());
    });
    return found == cast.end() ? -1 : static_cast<int>(found - cast.begin()) + 1;
}

void NovelCast::CommitTo(RoleData::ThemeNovelData& novel, bool selfMode) const {
    // Clearing first makes a repeated commit replace the earlier cast instead of adding to it.
    novel.clear_allcharacterdata();
    for (const NovelCharacterData& character : Of(selfMode)) *novel.add_allcharacterdata() = character;
    novel.set_isselfcust(selfMode);
}
