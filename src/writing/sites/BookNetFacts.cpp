// What the rules need to know about each site.

#include "config/DataTable.h"
#include "rules/manager/RoleManager.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/sites/BookNet.h"

namespace {

// A column of a site's row; "0" for an unknown site.
std::string_view Column(int id, std::string BookNetSetting::*column) {
    // A pointer to member picks the column, so one lookup serves the readers below. The view
    // points into the table's row and must not outlive it.
    const BookNetSetting* site = DataTable::FindBookNet(id);
    return site ? std::string_view(site->*column) : "0";
}

}  // namespace

// TheUpdatingBook::S must be set before this runs. It stores each site's word figure under the
// site's id.
void BookNet::Start() {
    for (const BookNetSetting& site : DataTable::BookNetList()) {
        TheUpdatingBook::S->Zishu[CommonUtil::ToInt32(site.id)] = CommonUtil::ToInt32(site.words);
    }
}

int BookNet::HigestUser(int id) {
    return CommonUtil::ToInt32(Column(id, &BookNetSetting::users));
}

int BookNet::Money(int id) {
    return CommonUtil::ToInt32(Column(id, &BookNetSetting::pay));
}

int BookNet::LightNeed(int id) {
    return CommonUtil::ToInt32(Column(id, &BookNetSetting::light));
}

double BookNet::Hotdes(int id) {
    return CommonUtil::ToFloat(Column(id, &BookNetSetting::hot));
}

// An unknown site scores 0 before any formula applies. For a known one, natures of 250 become
// Ceil(2.5) = 3, and if GetZhanLi then gives 4, the score is 4 * 0.5 + 1 = 3.
float BookNet::GetScoer(int id, float natures) {
    if (!DataTable::FindBookNet(id)) return 0;
    return static_cast<float>(CommonUtil::GetZhanLi(Arithmetic::Ceil(natures / 100), id, 0)) * 0.5F + 1;
}

// The difficulty's addition belongs to the second entry only: a list with fewer than two entries
// gives a plain 0.
int BookNet::GetNetSkillStarCount(int id) {
    const std::vector<int> stars = CommonUtil::SplitCfgOneDepth(Column(id, &BookNetSetting::starCount));
    return stars.size() < 2 ? 0 : stars[1] + RoleManager::Instance().GetCurDifficultyNetAbilityReqAddFix();
}

// The first entry of the list whose second one GetNetSkillStarCount reads, with no addition for
// difficulty.
int BookNet::GetNetFitStarCount(int id) {
    return CommonUtil::SplitCfgOneDepth(Column(id, &BookNetSetting::starCount)).front();
}

float BookNet::GetMoonCardPay(int id) {
    return CommonUtil::ToFloat(Column(id, &BookNetSetting::moonCardPay));
}
