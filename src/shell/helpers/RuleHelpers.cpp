/*
 * Works out titles, ability tiers, character names and stage lines from the config tables, the
 * role and the running serial. The two title getters share TitleFor, and both forms of GetZhanLi
 * share SiteTierShift, which in turn asks TypeBonus about the serial. Missing table rows lead to
 * empty texts or a shift of 0 rather than to a failure.
 */
#include "shell/helpers/RuleHelpers.h"

#include <algorithm>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

constexpr int lowestTier = 1;
constexpr int highestTier = 7;

// Null when the index lies outside the table; both callers turn that into an empty text.
const RoleTitleSetting* TitleFor(double fans) {
    const auto& titles = DataTable::RoleTitleList();
    const int index = RoleManager::Instance().GetRoleTitleSettingIndex(Arithmetic::Truncate64(fans));
    return index >= 0 && index < std::ssize(titles) ? &titles[index] : nullptr;
}

// What the site adds for the running serial's type.
int TypeBonus(const BookNetSetting& site) {
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    if (!serial) return 0;
    // Each entry pairs a type id with its bonus, so {3, 1} gives 1 to a serial of type 3. Shorter
    // entries are skipped and the first match wins.
    for (const std::vector<int>& preference : CommonUtil::SplitCfg(site.typePreference)) {
        if (preference.size() >= 2 && preference[0] == serial->TypeId) return preference[1];
    }
    return 0;
}

// How many tiers a site puts on top of a skill level; mostly negative, since the better sites ask for more.
int SiteTierShift(int netSettingId) {
    const BookNetSetting* site = DataTable::FindBookNet(netSettingId);
    // A level 2 site with a type bonus of 1 shifts by 1 - 2 * 2 = -3.
    return site ? TypeBonus(*site) - 2 * CommonUtil::ToInt32(site->level) : 0;
}

}  // namespace

namespace CommonUtil {

std::string GetRoleTitleNameByFansNum(double fans) {
    const RoleTitleSetting* title = TitleFor(fans);
    return title ? title->title : "";
}

std::string GetRoleTitleHeadFrameByFansNum(double fans) {
    const RoleTitleSetting* title = TitleFor(fans);
    return title ? PathConstant::iconOthersPath + title->headFrameImgName : "";
}

int GetZhanLi(int star, int netSettingId, int offset) {
    const int tier = star + SiteTierShift(netSettingId) - RoleManager::Instance().GetCurDifficultyNetAbilityReqAddFix();
    // The offset is added after the clamp, so it moves the whole range: star 6, shift -3, no
    // difficulty fix and offset 10 give 10 + 3 = 13.
    return offset + std::clamp(tier, lowestTier, highestTier);
}

double GetZhanLi(double star, int netSettingId, int offset) {
    // Fractions survive: star 4.5 with shift -3 and offset 0 gives 1.5.
    return offset + std::clamp<double>(star + SiteTierShift(netSettingId), lowestTier, highestTier);
}

std::string GetCharacterFullNameByNovelCharacterData(const RoleData::NovelCharacterData& character) {
    if (character.nationality() == static_cast<int>(Nationality::ENG)) {
        return character.firstname() + "·" + character.lastname();
    }
    return character.lastname() + character.firstname();
}

float GetCharacterBelikedModsByIndex(int index) {
    const float prominence = index == 0 ? 1.0F : index == 1 ? 0.8F : 0.6F;
    // The ranges are 0.2 to 0.6 for the first character, 0.16 to 0.48 for the second and 0.12 to
    // 0.36 for the rest.
    return prominence * Random::Range(0.2F, 0.6F);
}

void SetThemeNovelCharacterStageLines(RoleData::ThemeNovelData& themeNovel) {
    // Must come before the clearing, or a novel with this flag would lose its lines.
    if (themeNovel.isselfcust()) return;
    themeNovel.clear_stagelines();
    const ThemeNovelSetting* novel = DataTable::GetThemeNovelBySettingId(themeNovel.themenovelid());
    if (!novel || novel->stageLines.empty()) {
        Log::Error("小说角色台词信息为空，请查看小说内容表：{}", themeNovel.themenovelid());
        return;
    }
    // Pieces are split by '|' and read as chapter:character:line, so "3:0:Hello" gives the first
    // character a line in chapter 3.
    for (const std::string& piece : Utf8::Split(novel->stageLines, '|')) {
        const std::vector<std::string> fields = Utf8::Split(piece, ':');
        if (fields.size() < 3) continue;
        const int characterIndex = ToInt32(fields[1]);
        if (characterIndex < 0 || characterIndex >= themeNovel.allcharacterdata_size()) {
            Log::Error("小说角色台词的角色Index有误，超过了角色的最大数量，请查看小说内容表：{}",
                       themeNovel.themenovelid());
            // One bad index discards the lines added so far as well, whereas a piece with too few
            // fields is merely skipped.
            themeNovel.clear_stagelines();
            return;
        }
        RoleData::NovelCharacterStageLineData& line = *themeNovel.add_stagelines();
        line.set_chapternum(ToInt32(fields[0]));
        line.set_characterindex(characterIndex);
        line.set_stagelinecontent(fields[2]);
    }
}

}  // namespace CommonUtil
