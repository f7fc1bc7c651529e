/*
 * Hands out what a book earns its author: light returned from the cost of its chapters, theme
 * cards and fans. SetLightPerChapter collects the costs that both refunds add up, so
 * ClearLightPerChapter must wait until the refund is done. The rewards are granted inside these
 * methods, and the AwardData they return describes what was given; granting it again would pay
 * twice.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"
#include "shell/util/Utf8.h"

using namespace RuleContext;

namespace {

constexpr int refundPercent = 15;
constexpr int chaptersRefundedBySale = 10;
constexpr int readersPerMovieFan = 200;

std::int64_t DivideRoundingUp(std::int64_t dividend, std::int64_t divisor) {
    // Meant for dividends of 0 or more: 400 over 200 gives 2, and 401 gives 3.
    return Arithmetic::Add(dividend, divisor - 1) / divisor;
}

std::int64_t LightSpentOnLast(int chapters) {
    const auto& spent = BookRecord().lightconsumeperchapter();
    std::int64_t sum = 0;
    // A book with fewer chapters than asked for is summed from its first one.
    for (int i = std::max(0, spent.size() - chapters); i < spent.size(); ++i) sum += spent[i];
    return sum;
}

int RefundLight(std::int64_t spent, GoldFingerEffectType bonus) {
    RoleManager& rules = RoleManager::Instance();
    // Both percentages are multiplied in before the one division, so rounding up happens once.
    // With 1000 spent and a bonus of 20, 1000 * 15 * 120 / 10000 returns 180.
    const int refund = Arithmetic::Saturate(
        DivideRoundingUp(Arithmetic::Multiply<std::int64_t>(Arithmetic::Multiply<std::int64_t>(spent, refundPercent),
                                                            100 + std::int64_t{rules.GetGoldFingerEffectVal(bonus)}),
                         100 * 100));
    rules.GetProperty(SettingIdConstant::Property_LightId, static_cast<float>(refund), true);
    return refund;
}

// A sequel is filed twice: in the list, and under the book it continues.
void NoteLightTotal(google::protobuf::RepeatedPtrField<RoleData::FinishBookData>& books, std::uint64_t id, int total) {
    // The search does not stop at a match, since the same id may turn up again deeper down.
    for (RoleData::FinishBookData& book : books) {
        if (book.bookonlyid() == id) book.set_lightconsumetotal(total);
        NoteLightTotal(*book.mutable_xuzuobook(), id, total);
    }
}

// The book's themes of one rarity, the last added first.
std::vector<int> OwnThemes(int rarity) {
    const auto& subThemes = BookRecord().subthemeidlist();
    // Added sub-themes 4 and 7 with main theme 2 give 7, 4, 2, before the rarity filter.
    std::vector<int> themes(subThemes.rbegin(), subThemes.rend());
    themes.push_back(Serial().ThemeId);
    std::erase_if(themes, [rarity](int id) {
        return CommonUtil::ToInt32(OrBlank(DataTable::FindFitSetting(id)).rarity) != rarity;
    });
    return themes;
}

AwardData GrantCards(const FitSetting& theme, int count) {
    const AwardData award(AwardType::Item, CommonUtil::ToInt32(theme.itemId), count);
    ItemManager::Instance().GetItem(award.awardId, award.awardCount, false);
    return award;
}

// The book's own themes and one other share the amount evenly. An own theme gets at least one card, at the other's
// cost.
void GrantCardsOfRarity(int rarity, float amount, std::vector<AwardData>& awards) {
    const std::vector<int> own = OwnThemes(rarity);
    // The extra part belongs to the other theme, and also keeps the divisor above 0 when the book
    // has no theme of this rarity. An amount of 6 with two own themes makes shares of 2.
    const float share = amount / static_cast<float>(own.size() + 1);
    int advanced = 0;
    for (const int themeId : own) {
        const int drawn = CommonUtil::ToHaoLiInt(share);
        // Counts the cards given in advance to own themes that drew none; the other theme pays for
        // them below. If two were advanced and it draws 3, it gets 1.
        if (drawn < 1) ++advanced;
        awards.push_back(GrantCards(OrBlank(DataTable::FindFitSetting(themeId)), std::max(drawn, 1)));
    }
    const int rest = CommonUtil::ToHaoLiInt(share) - advanced;
    // The book's own themes are filtered out, so none is rewarded twice. With nothing left over,
    // or no other theme of this rarity, no further card is given.
    const auto others = DataTable::FindRarityFitListWithFilterList(rarity, own);
    if (rest >= 1 && !others.empty()) awards.push_back(GrantCards(*AnyOf(others), rest));
}

}  // namespace

void RoleManager::SetLightPerChapter(int light) {
    // One entry stands for one chapter, which is how the refund for the last ten counts them.
    BookRecord().add_lightconsumeperchapter(light);
}

void RoleManager::ClearLightPerChapter() {
    BookRecord().clear_lightconsumeperchapter();
}

AwardData RoleManager::ReturnLightRecent10Chapter() {
    const int refund =
        RefundLight(LightSpentOnLast(chaptersRefundedBySale), GoldFingerEffectType::BookSaleLightReturnAdd);
    return {AwardType::Property, SettingIdConstant::Property_LightId, static_cast<std::uint64_t>(refund)};
}

int RoleManager::ReturnLightWhenFinishBook(RoleData::FinishBookData& finishBookData, bool returnLight) {
    const int spent = Arithmetic::Saturate(LightSpentOnLast(BookRecord().lightconsumeperchapter_size()));
    // The total is noted on the passed record and on the filed copies with its id, whether or not
    // light is returned.
    finishBookData.set_lightconsumetotal(spent);
    NoteLightTotal(RoleDataModel::Instance().ChangeFinishBooks(), finishBookData.bookonlyid(), spent);
    return returnLight ? RefundLight(spent, GoldFingerEffectType::BookFinishLightReturnAdd) : 0;
}

std::vector<AwardData> RoleManager::GetThemeRewardDataByBookNetId(int bookNetId, float factors,
                                                                  RewardSituation situation) {
    const bool auction = situation == RewardSituation::OnAuction;
    // Any other situation is logged and then continues with the amounts for a finished book.
    if (!auction && situation != RewardSituation::OnFinishBook) engine::Log::Error("未知的奖励场景！");
    const BookNetSetting& site = Site(bookNetId);

    std::vector<AwardData> awards;
    int rarity = 0;
    for (const std::string& amount : Utf8::Split(auction ? site.themeRewardOnAuction : site.themeRewardOnFinish, '|')) {
        // The position in the list is the rarity, counted from 1: "3|1" with a factor of 2 shares
        // out 6 for rarity 1 and 2 for rarity 2.
        GrantCardsOfRarity(++rarity, CommonUtil::ToFloat(amount) * factors, awards);
    }
    return awards;
}

AwardData RoleManager::GetFansRewardDataByBookNetId(int bookNetId, float factors, RewardSituation situation) {
    // Situations other than the movie summary start from 0 and so bring no fans. A site with 10001
    // users starts from 51.
    const std::int64_t base = situation == RewardSituation::OnMovieSummary
                                  ? DivideRoundingUp(CommonUtil::ToInt64(Site(bookNetId).users), readersPerMovieFan)
                                  : 0;
    // Varies by up to 5 percent either way and rounds up: a base of 51 with a factor of 2 gives 97
    // to 108.
    const int fans = Arithmetic::Ceil(static_cast<float>(base) * factors * engine::Random::Range(0.95F, 1.05F));
    AddFans(fans);
    // The award count is unsigned, so a negative figure is raised to 0 instead of wrapping round
    // to a huge one.
    return {AwardType::Property, SettingIdConstant::Property_FansId, static_cast<std::uint64_t>(std::max(fans, 0))};
}
