/*
 * Works out a director's terms from plain values and table rows, and keeps no state of its own.
 * The panel passes in the saved star and hearts, and chains MostShare, BoughtShare and Investment
 * to get from the slider to a price.
 */
#include "career/movie/DirectorTerms.h"

#include "config/DataTable.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace DirectorTerms {

bool Accepts(int siteLevel, int star, int directorId, int friendline) {
    // On a site of level 2, three stars are within reach; a director with four needs at least one
    // heart or the exempt id.
    return siteLevel + 1 >= star || directorId == kWhoNeverRefuses || friendline > 0;
}

const std::string& Answer(const DirectorSetting& row, int siteLevel, int star, int friendline) {
    // Reach is tested first, so a friend within reach gives the ordinary acceptance, and the
    // friendship line is kept for those who would otherwise refuse. The result refers into `row`,
    // which must outlive it.
    if (siteLevel + 1 >= star) return row.acceptComment;
    if (CommonUtil::ToInt32(row.directorId) == kWhoNeverRefuses || friendline > 0) return row.friendshipComment;
    return row.refuseComment;
}

float MostShare(int friendline) {
    // 0 hearts allow 5 per cent, 3 hearts allow 8.
    return static_cast<float>(friendline + kLicenceShare);
}

float BoughtShare(float percent, float mostShare) {
    constexpr float leastShare = 0;
    return leastShare + percent / 100 * (mostShare - leastShare);
}

std::int64_t Budget(int star, const DirectorSetting& row) {
    const DirectorRankSetting* rank = DataTable::FindDirectorRankByNetLevelOrStar(star);
    return rank ? CommonUtil::ToInt64(rank->budgetParam) * CommonUtil::ToInt64(row.quality) : 0;
}

std::int64_t Investment(float share, std::int64_t budget) {
    // Fractions of a yuan are dropped, not rounded.
    return Arithmetic::Truncate64(share / 100 * static_cast<float>(budget));
}

std::string ShareText(float share) {
    // The licence's 5 per cent is added for display only; `share` is the bought part.
    return "股份占比：" + Arithmetic::Format(share + kLicenceShare, "0.##") + "%";
}

std::string FillLine(const std::string& line, const Names& names) {
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(names.typeId);
    const FitSetting* theme = DataTable::FindFitSetting(names.themeId);
    std::string filled = Utf8::ReplaceAll(line, "[玩家名字]", names.penName);
    filled = Utf8::ReplaceAll(filled, "[电影名字]", "《" + names.film + "》");
    // An unknown type or theme leaves its placeholder empty.
    filled = Utf8::ReplaceAll(filled, "[小说类型]", type ? type->chineseName : "");
    return Utf8::ReplaceAll(filled, "[小说题材]", theme ? theme->themeName : "");
}

std::string SpecialityText(const std::string& speciality, int typeId) {
    std::string text;
    for (const std::string& entry : Utf8::Split(speciality, '|')) {
        const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(CommonUtil::ToInt32(entry));
        // An entry without a type row shows as its raw text.
        const std::string name = type ? type->chineseName : entry;
        text += entry == std::to_string(typeId) ? "<color=#2AA4AE>" + name + "</color> " : name + " ";
    }
    // Each entry ends with a space, so the last one is cut off.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace DirectorTerms
