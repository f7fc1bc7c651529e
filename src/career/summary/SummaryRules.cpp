/*
 * Scores the finished five years into one summary record that can be shown later without working
 * anything out again. The three Evaluate functions read the running game and config tables, fill
 * in the fields to show, and get their stars from the small pure functions above them. Each adds
 * its stars to the total already in the record, so the order among them is free, but each must run
 * once per record that starts at zero. Unlocks and StarCountText then read the finished total.
 */
#include "career/summary/SummaryRules.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/DataTable.h"
#include "home/state/HouseManage.h"
#include "records/RoleDataModel.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

namespace SummaryRules {
namespace {

constexpr int kTopSiteLevel = 5;

}  // namespace

// Counts from the end of the table, so titles added at the bottom move the thresholds. With 10
// titles, indexes 8 and 9 give 3 stars, 7 gives 2, and 0 to 6 give 1.
int TitleStars(int titleIndex, int titleRows) {
    if (titleIndex >= titleRows - 2) return 3;
    return titleIndex == titleRows - 3 ? 2 : 1;
}

// Level 0 stands for no first prize at all and still gives 1 star.
int SiteStars(int firstPrizedLevel) {
    if (firstPrizedLevel > kTopSiteLevel) return 3;
    return firstPrizedLevel == kTopSiteLevel ? 2 : 1;
}

int HouseStars(bool ownsTopHouse, bool livesInTopHouse) {
    if (ownsTopHouse) return 3;
    return livesInTopHouse ? 2 : 1;
}

std::uint64_t HouseValue(std::span<const std::int64_t> fullPrices, float priceFactor) {
    std::uint64_t value = 0;
    for (const std::int64_t price : fullPrices) {
        // Each price is cut before it is added, so the sum can be lower than the cut total: two
        // houses at 999 with a factor of 0.5 give 499 + 499 = 998, not 999.
        const std::int64_t term = Arithmetic::Truncate64(static_cast<double>(price) * priceFactor);
        // Terms of zero or less are left out, which keeps the cast to unsigned from wrapping
        // round.
        if (term > 0) value += static_cast<std::uint64_t>(term);
    }
    return value;
}

bool Unlocks(int totalStars) {
    // A total of 4 stays locked and 5 unlocks. Title, site and home at 2 stars each make 6, while
    // three single stars make only 3.
    return totalStars > kUnlockAbove;
}

std::string StarCountText(int totalStars) {
    return fmt::format("{}星:{}", totalStars, Unlocks(totalStars) ? "解锁难度2" : "未解锁新难度");
}

void EvaluateRole(RoleData::FiveYearSummaryData& summary) {
    summary.set_fans(static_cast<std::int64_t>(Role::Fans));
    summary.set_rolename(Role::Name);
    const auto& titles = DataTable::RoleTitleList();
    // Looks the title up from the fans just stored, so set_fans has to come first.
    const int index = RoleManager::Instance().GetRoleTitleSettingIndex(summary.fans());
    const int stars = TitleStars(index, static_cast<int>(titles.size()));
    // An index outside the table still earns stars but leaves the title's name unset.
    if (index >= 0 && index < std::ssize(titles)) summary.set_roletitlename(titles[index].title);
    summary.set_totalstarnum(Arithmetic::Add(summary.totalstarnum(), stars));
    summary.set_roletitlestarnum(stars);
}

void EvaluateBooks(RoleData::FiveYearSummaryData& summary) {
    RoleDataModel& model = RoleDataModel::Instance();
    int books = 0;
    int prizedLevel = 0;
    for (const RoleData::NetRecordData& site : model.GetRecordData().netrecorddata()) {
        books = Arithmetic::Add(books, site.bookuploadtimes());
        const BookNetSetting* row = DataTable::FindBookNet(site.netsettingid());
        // A site counts only if it has a first prize and a row in the table; the highest such
        // level decides the stars.
        if (site.firstpricenum() > 0 && row) prizedLevel = std::max(prizedLevel, CommonUtil::ToInt32(row->level));
    }
    summary.set_booktotalnum(books);
    summary.set_firstprizednetlevel(prizedLevel);
    const int stars = SiteStars(prizedLevel);
    summary.set_totalstarnum(Arithmetic::Add(summary.totalstarnum(), stars));
    summary.set_bookfirstprizenetstar(stars);
    if (const auto best = RoleManager::Instance().GetBestFufeiFinishBookData()) *summary.mutable_bestbook() = *best;

    const RoleData::RecordData& record = model.GetRecordData();
    // Without a best film the film fields stay unset. Anything that must be recorded for every
    // player belongs above this return.
    if (!record.has_playerbestmovie()) return;
    const RoleData::BestMovieData& movie = record.playerbestmovie();
    // The film's director is looked up in the role's records first and then in the config table.
    // If either is missing, only the name and icon stay unset.
    if (const RoleData::DirectorData* director = model.FindDirectorDataById(movie.directorid())) {
        if (const DirectorSetting* row = DataTable::FindDirectorDataById(director->directorid())) {
            summary.set_directorname(row->name);
            summary.set_directoricon(row->icon);
        }
    }
    summary.set_moviename(movie.bookname());
    summary.set_highestpiaof(movie.highestpiaof());
    summary.set_directorcomment(movie.directorcomment());
}

void EvaluateHouse(RoleData::FiveYearSummaryData& summary) {
    const HouseSetting* home = DataTable::FindHouseSettingByLevel(HouseManage::S->HouseLevel);
    std::vector<std::int64_t> prices;
    bool ownsTop = false;
    for (const RoleData::HoldHouseData& held : RoleDataModel::Instance().GetRoleInfo().housedata().holdhousedata()) {
        const HouseSetting* row = DataTable::FindHouseSetting(held.holdhouseid());
        // A held house without a row adds no value and cannot count as a top house, yet it is
        // still part of the number of houses set below.
        if (!row) continue;
        prices.push_back(CommonUtil::ToInt64(row->fullPrice));
        ownsTop = ownsTop || CommonUtil::ToInt32(row->level) == kTopHouseLevel;
    }
    summary.set_curlivinghouseicon(home ? home->uiName : "");
    summary.set_curlivinghousename(home ? home->name : "");
    summary.set_totalearnedmoney(AchievementManager::Instance().roleAchievement().highestmoneynum());
    summary.set_holdhousenum(RoleDataModel::Instance().GetRoleInfo().housedata().holdhousedata_size());
    summary.set_housetotalvalue(HouseValue(prices, RoleManager::Instance().GetCurDifficultyPriceMultiFix()));
    // The house lived in is judged by HouseManage's level, apart from the list of owned houses, so
    // a top home that is not owned gives 2 stars.
    const int stars = HouseStars(ownsTop, HouseManage::S->HouseLevel == kTopHouseLevel);
    summary.set_housestarnum(stars);
    summary.set_totalstarnum(Arithmetic::Add(summary.totalstarnum(), stars));
}

}  // namespace SummaryRules
