/*
 * Runs the rules of a lottery draw apart from its display. Begin gathers the eligible rows and
 * sets the chances; each pull is then PickStop, Give and RollForLoss, in that order. Give changes
 * the account and records the prizes, which ShowPrizes presents at the end.
 */
#include "rewards/lottery/LotteryDraw.h"

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/dialogs/GetAwardPanel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/RandomManager.h"

using CommonUtil::ToInt32;

namespace {

// The first two video draws of a day leave at least this many, and start with two chances.
constexpr int drawsLeftForTwoChances = 18;

bool IsEligible(const GFLotterySetting& row) {
    return static_cast<GFLotteryType>(ToInt32(row.type)) != GFLotteryType::Prop ||
           !RoleManager::Instance().CheckIfTheTreasureReachedToMaxLevel(ToInt32(row.awardId));
}

// Give has already counted the current pull, so the first pull risks 25 percent, the second to
// fifth 40, and later ones 50.
int PercentToLoseAChance(int pull) {
    return pull <= 1 ? 25 : pull <= 5 ? 40 : 50;
}

}  // namespace

LotteryDraw LotteryDraw::Begin() {
    LotteryDraw draw;
    for (const GFLotterySetting& row : DataTable::GFLotteryList()) {
        if (!IsEligible(row)) continue;
        // Rows and weights grow together, so an index picked by weight is also the row's index.
        draw.rows.push_back(&row);
        draw.weights.push_back(ToInt32(row.weight));
    }
    const int drawsLeft = RoleDataModel::Instance().GetPublicData().goldfingerdata().lotterytimesremain();
    // With 18 draws left there are two chances, with 17 one. Without eligible rows the count stays
    // 0, and the panel starts no pull.
    if (!draw.rows.empty()) draw.chancesLeft = drawsLeft >= drawsLeftForTwoChances ? 2 : 1;
    return draw;
}

LotteryDraw::Stop LotteryDraw::PickStop() const {
    // A negative index falls back to the first row.
    const int prize = std::max(0, CommonUtil::GetIndexByWeight(weights));
    const bool single = rows.at(prize)->numLockedTo1 == "1";
    // The weights follow the order of `multipliers`: 70 for 1, 20 for 2 and 10 for 5. A locked row
    // takes index 0, hence a multiplier of 1.
    return {prize, single ? 0 : CommonUtil::GetIndexByWeight(std::vector{70, 20, 10})};
}

std::vector<AwardData> LotteryDraw::Give(Stop stop) {
    const GFLotterySetting& row = *rows.at(stop.prize);
    const int id = ToInt32(row.awardId);
    const int count = multipliers.at(stop.multiplier);
    ++pulls;
    // Multipliers add up: a 2 and then a 5 make 7, which Percent shows as 700.
    multiplierSum += count;

    std::vector<AwardData> given;
    if (const auto kind = static_cast<AwardType>(ToInt32(row.awardType)); kind == AwardType::Item) {
        given = ItemManager::Instance().GetPossiblyTreasureItem(id, count, true);
    } else if (kind == AwardType::Property) {
        RoleManager::Instance().GetProperty(id, static_cast<float>(count), true);
        given.emplace_back(kind, id, count);
    }
    prizes.insert(prizes.end(), given.begin(), given.end());
    return given;
}

void LotteryDraw::RollForLoss() {
    // A pull costs at most one chance, so two chances last for at least two pulls.
    if (RandomManager::Next(1, 101) <= PercentToLoseAChance(pulls)) --chancesLeft;
}

void LotteryDraw::ShowPrizes() const {
    PanelMgr::Instance().OpenPanel<GetAwardPanel>(PanelParentType::TopPanel, AwardType::Item, prizes);
}
