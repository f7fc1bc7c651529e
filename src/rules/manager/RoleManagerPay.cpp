/*
 * Keeps the book's pay count on its record and works out the per-chapter figures from site
 * settings, skill ratings and ranking places. Changes to the count pass through StoreTotalPay,
 * which holds it between 0 and the int limit. CalcDingYueAddPerChapter multiplies a site's limit
 * by a factor for how full the site is and one for the serial's place, and the place factor falls
 * back on the score when there is no month ticket place.
 */
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "rules/role/Role.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/card/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace RuleContext;

namespace {

constexpr float fanInteractionFactor = 1.4F;
constexpr int lastFansParamEntry = 3;

// Callers add or subtract in 64 bits, so a result below 0 or past the int range arrives here
// intact and can be clamped.
void StoreTotalPay(std::int64_t count) {
    RoleData::BookData& book = BookRecord();
    book.set_curtotalpay(Arithmetic::Saturate(std::max<std::int64_t>(count, 0)));
}

void RefreshCard() {
    if (UploadingShow::S) UploadingShow::S->RefreshPay();
}

// The factors of the power rating that one real skill reaches on a site.
const ZhanLiSetting& RatingOfSkill(int skillIndex, int netSettingId) {
    // Each 25 points of skill raise the first argument by one, so 50 points pass 3. A rating
    // without a row yields a blank one.
    const int rating = CommonUtil::GetZhanLi(Role::skill.at(skillIndex) / 25 + 1, netSettingId, 0);
    return OrBlank(DataTable::FindZhanLiSetting(rating));
}

// One place better for each tenth of a point of the true score.
int PlaceByScore(int placeAtZero) {
    return std::max(1, Arithmetic::RoundHalfEven(static_cast<float>(placeAtZero - 10 * Serial().Scoer())));
}

}  // namespace

int RoleManager::CurTotalPayNum() {
    return BookRecord().curtotalpay();
}

void RoleManager::AddCurTotalPay(int count) {
    StoreTotalPay(std::int64_t{CurTotalPayNum()} + count);
    // Reads the count back after clamping. The maximum only rises here, and DecreaseTotalPay
    // leaves it alone.
    BookRecord().set_maxtotalpay(std::max(BookRecord().maxtotalpay(), CurTotalPayNum()));
    RefreshCard();
}

void RoleManager::DecreaseTotalPay(int count) {
    StoreTotalPay(std::int64_t{CurTotalPayNum()} - count);
    RefreshCard();
}

void RoleManager::InheritTotalPay(int netSettingId) {
    if (const BookNetSetting* site = DataTable::FindNetSetting(netSettingId)) {
        // Rounded up: a share of 0.3 of 11 is 3.3 and leaves 4. An unknown site leaves the count
        // as it was.
        StoreTotalPay(Arithmetic::Ceil(CommonUtil::ToFloat(site->inheritParam) * static_cast<float>(CurTotalPayNum())));
    }
}

double RoleManager::CalcDingYueAddPerChapter(int netSettingId, double /*score*/) {
    return DingYueFixParam() * (RankFixVal() * CommonUtil::ToFloat(Site(netSettingId).dingYueLimit));
}

float RoleManager::CalcPayEarningPerChapter(int netSettingId) {
    const BookNetSetting& site = Site(netSettingId);
    return static_cast<float>(CommonUtil::ToInt32(site.words)) * CommonUtil::ToFloat(site.payPerThousand);
}

double RoleManager::CalcNeedLightScore() {
    const int siteId = CurNetSettingId();
    // The need grows in step with the chapter number: a parameter of 0.2 and a coefficient of 1
    // add 10 by chapter 10.
    const float growth = GetLightParam(siteId) * 5 * static_cast<float>(Serial().Chapter) *
                         CommonUtil::ToFloat(Site(siteId).lightCoefficient);
    return Serial().LightScoer + growth;
}

double RoleManager::DingYueFixParam() {
    const int ceiling = CommonUtil::ToInt32(Site(CurNetSettingId()).users);
    // Also keeps the division below from a zero ceiling.
    if (ceiling <= 0) return 0;
    const float reached = static_cast<float>(Serial().Users()) / static_cast<float>(ceiling);
    // The factor starts at 3 on an empty site and nears 2.55 at 15 percent, drops to 0.65 there,
    // climbs to 1 at half, stays at 1 up to 80 percent and then falls to 0 at a full site.
    if (reached < 0.15F) return 3 - 3 * reached;
    if (reached < 0.5F) return reached + 0.5F;
    if (reached < 0.8F) return 1;
    return 5 - 5 * reached;
}

float RoleManager::RankFixVal() {
    // A serial that is not signed is treated as unranked and takes the new book factor.
    const int place = Serial().Sign2 == SignStage::kSigned ? RoleMoonCardRank() : unrankedPlace;
    if (place == unrankedPlace) return NewBookFixVal();
    const int lastPlace = RoleLastMoonCardRank();
    // First this month and second last month make 0.8 + 0.1 = 0.9. Without a place last month
    // nothing is added.
    return MoonCardFixVal(place) + (lastPlace == unrankedPlace ? 0 : LastMonthMoonCardFixVal(lastPlace));
}

float RoleManager::MoonCardFixVal(int rank) {
    return 0.3F / static_cast<float>(rank) + 0.5F;
}

float RoleManager::LastMonthMoonCardFixVal(int rank) {
    return 0.2F / static_cast<float>(rank);
}

float RoleManager::NewBookFixVal() {
    const double score = Serial().Scoer();
    if (score < 6) return 0.1F;
    if (score < 7) return 0.2F;
    // A score of 7 means place 21 and about 0.31, while 8.9 means place 2 and 0.4. The place is at
    // least 1, so the division holds.
    if (score < 9) return 0.2F / static_cast<float>(CalcNewBookRank()) + 0.3F;
    return 0.5F;
}

int RoleManager::CalcNewBookRank() {
    // A score of 9 gives 91 - 90 = 1, the same score that heads the new book ranking; 8.5 gives
    // place 6.
    return PlaceByScore(91);
}

int RoleManager::HideRankParam() {
    return PlaceByScore(101);
}

int RoleManager::HideRankParam2() {
    return Arithmetic::Ceil(static_cast<float>(11 - Serial().Scoer()));
}

float RoleManager::GetFansParam(int netSettingId) {
    const float param = CommonUtil::ToFloat(RatingOfSkill(0, netSettingId).pay_fansParam);
    return TheUpdatingBook::S->HasStrategy(StrategyFunctionType::FenSiHuDong) ? param * fanInteractionFactor : param;
}

float RoleManager::GetPayParam(int netSettingId) {
    return CommonUtil::ToFloat(RatingOfSkill(1, netSettingId).kanguo_payParam);
}

float RoleManager::GetKeepParam(int netSettingId) {
    return CommonUtil::ToFloat(RatingOfSkill(2, netSettingId).pay_keepParam);
}

float RoleManager::GetLightParam(int netSettingId) {
    return CommonUtil::ToFloat(RatingOfSkill(3, netSettingId).lightParam);
}

float RoleManager::TitleFansNetParam(int netSettingId) {
    // Net ids count from 1 and entries from 0; ids of 4 and above share the fourth entry.
    const int entry = std::min(DataTable::GetNetIdBySettingId(netSettingId) - 1, lastFansParamEntry);
    return CommonUtil::ToFloat(EntryAt(Utf8::Split(CurrentTitle().fansNetParam, '|'), entry));
}
