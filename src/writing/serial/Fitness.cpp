/*
 * Rates a pairing by averaging the stars of its themes for the type, with the main theme weighing
 * more than each sub-theme. The shared grade rule turns that average into a grade for the site,
 * and `Fit` turns the grade into the score kept on the serial.
 */
#include "writing/serial/Fitness.h"

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

constexpr int kMainThemeWeight = 50;
constexpr int kSubThemeWeight = 30;

// The card's stars for the type, with those of the show box.
int Stars(int themeId, int typeId) {
    return ItemManager::Instance().GetFitStar(themeId, typeId);
}

}  // namespace

double Fitness::Fit(int typeId, int themeId, int netSettingId, const std::vector<int>& subThemeIdList) {
    // Grade 1 gives 2, grade 4 gives 3.5 and grade 7 gives 5.
    return CalcZhanLi(typeId, themeId, netSettingId, subThemeIdList) * 0.5 + 1.5;
}

double Fitness::CalcZhanLi(int typeId, int themeId, int netSettingId, const std::vector<int>& subThemeIdList) {
    double sum = Stars(themeId, typeId) * kMainThemeWeight;
    // Starting from the main theme's weight keeps the divisor above zero without sub-themes. With
    // 3 stars for the main theme and 1 for a single sub-theme, the average is (150 + 30) / 80 =
    // 2.25.
    double weight = kMainThemeWeight;
    for (const int subThemeId : subThemeIdList) {
        sum += Stars(subThemeId, typeId) * kSubThemeWeight;
        weight += kSubThemeWeight;
    }
    return CommonUtil::GetZhanLi(sum / weight, netSettingId, 0);
}

// The first site in the table stands in for the one not yet chosen; with no sites the answer is
// the lowest grade.
int Fitness::ZhanLiBeforeUpload(int typeId, int themeId) {
    const std::vector<BookNetSetting>& sites = DataTable::BookNetList();
    if (sites.empty()) return 1;
    return CommonUtil::GetZhanLi(Stars(themeId, typeId), CommonUtil::ToInt32(sites.front().id), 0);
}

double Fitness::FitOf(const TheUpdateingBookItem& book) {
    const RoleData::BookData& books = RoleDataModel::Instance().GetBookData();
    const std::vector<int> subThemes(books.subthemeidlist().begin(), books.subthemeidlist().end());
    return Fit(book.TypeId, book.ThemeId, books.curnetsettingid(), subThemes);
}

void Fitness::RefreshSerialFit() {
    if (TheUpdateingBookItem* book = TheUpdatingBook::Running()) book->FitScoer = FitOf(*book);
}
