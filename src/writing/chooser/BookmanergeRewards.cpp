// The rolls that hand out theme cards.

#include "config/DataTable.h"
#include "home/state/HouseManage.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/chooser/Bookmanerge.h"

using CommonUtil::ToInt32;

namespace {

constexpr int kRareChance = 20;  // Per cent.
constexpr double kCardsPerLegendPercent = 0.8;

// Collects item ids, not theme ids, because the cards are granted through ItemManager.
std::vector<int> CardsOf(ThemeRarity rarity) {
    std::vector<int> cards;
    for (const FitSetting* theme : DataTable::FindRarityFitList(static_cast<int>(rarity))) {
        cards.push_back(ToInt32(theme->itemId));
    }
    return cards;
}

// Takes a random card out of the pile; 0 when it is empty.
int Draw(std::vector<int>& pile) {
    if (pile.empty()) return 0;
    const auto drawn = pile.begin() + RandomManager::Next(0, static_cast<int>(pile.size()));
    const int card = *drawn;
    // Erasing the card keeps later draws from the same pile different.
    pile.erase(drawn);
    return card;
}

int AnyCardOf(ThemeRarity rarity) {
    std::vector<int> pile = CardsOf(rarity);
    return Draw(pile);
}

// The second value of the buff is a percentage, and the bonus is cut to whole cards: 15 cards at
// 10 per cent gain 1.5, so the result is 16. No bookcase entry, or fewer than two values, adds
// nothing.
int WithBookcaseBonus(int cards) {
    const auto* bookcase = DataTable::FindFurnitureByNameAndLevel("Bookcase", HouseManage::S->GetBookCaseLevel());
    const std::vector<int> buff = CommonUtil::SplitCfgOneDepth(bookcase ? bookcase->buff : "");
    const int percent = buff.size() > 1 ? buff[1] : 0;
    return cards + Arithmetic::Truncate(static_cast<float>(cards * percent) / 100);
}

}  // namespace

std::vector<AwardData> Bookmanerge::AddTheme() {
    const int titleIndex = RoleManager::Instance().GetRoleTitleSettingIndex(Arithmetic::Truncate64(Role::Fans));
    const RoleTitleSetting& title = DataTable::RoleTitleList().at(titleIndex);
    const int total = WithBookcaseBonus(ToInt32(title.getThemeParam));

    std::vector<int> commons = CardsOf(ThemeRarity::Common);
    int firstCard = Draw(commons);
    // The first card gets 30 to 50 per cent of the total, rounded up, and the others halve the
    // rest. A total of 10 with a factor of 0.42 gives 5, then 3 and 2.
    int firstCount = Arithmetic::Ceil(Random::Range(0.3F, 0.5F) * static_cast<float>(total));
    const int secondCard = Draw(commons);
    const int thirdCard = Draw(commons);
    const int rest = total - firstCount;
    const int secondCount = Arithmetic::Ceil(static_cast<float>(rest) * 0.5F);

    // A rare card replaces the first common one but keeps its count. Otherwise a second roll tries
    // for a legend at total / 0.8 per cent: a total of 40 makes that 50 per cent of the remaining
    // 80, or 40 per cent overall.
    if (RandomManager::Next(1, 101) <= kRareChance) {
        firstCard = AnyCardOf(ThemeRarity::Rare);
    } else if (total / kCardsPerLegendPercent >= RandomManager::Next(1, 101)) {
        firstCard = AnyCardOf(ThemeRarity::Legend);
        // The title sets the legend's count. `rest` is already fixed, so the second and third
        // shares do not change.
        firstCount = ToInt32(title.getSSRThemeParam);
    }

    std::vector<AwardData> awards;
    const auto grant = [&awards](int card, int count) {
        // Empty shares are skipped: a total of 1 goes entirely to the first card. A card is listed
        // only when GetItem reports success.
        if (count > 0 && ItemManager::Instance().GetItem(card, count, false)) {
            awards.emplace_back(AwardType::Item, card, count, true);
        }
    };
    grant(firstCard, firstCount);
    grant(secondCard, secondCount);
    grant(thirdCard, rest - secondCount);
    return awards;
}

void Bookmanerge::MakePre(int n) {
    std::vector<int> commons = CardsOf(ThemeRarity::Common);
    // Stops early when n exceeds the number of common cards.
    for (; n > 0 && !commons.empty(); --n) ItemManager::Instance().GetItem(Draw(commons), 1, false);
}
