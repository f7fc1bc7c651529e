/*
 * Prices and rewards single games that carry two ladders of levels, one climbed by money spent and
 * one by strength spent. The game's settings are split into a Ladder, a per-game running total
 * picks the step on it, and the step is handed out as a PlayGameData. That data feeds CalcConsume
 * and CalcGameAward, which add the step's extra cost and bonus to the game's base figures.
 * PlayGame runs both, applies the results to the role and raises the running totals, so levels are
 * derived from the totals and not stored.
 */
#include "flow/clock/Main.h"
#include "home/state/HouseManage.h"
#include "records/PairList.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"
#include "shell/util/Utf8.h"

using namespace RuleContext;

namespace {

// One of a game's two ladders, as parallel lists with an entry a level.
struct Ladder {
    // The four lists are read with one shared index, so entry 2 of each describes the same level.
    // The thresholds alone decide how many steps there are, which means the other lists should be
    // as long.
    std::vector<std::string> levels;
    std::vector<int> thresholds;  // The total spent from which a level holds.
    std::vector<int> extraCosts;
    std::vector<int> bonuses;

    // The size is cast to int before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number.
    int Top() const { return static_cast<int>(thresholds.size()) - 1; }
    // A level holds from its own threshold up to, but not including, the next one. With thresholds
    // 0, 100 and 300, a total of 99 gives step 0, 100 gives step 1, and 300 or more runs out of
    // the loop and gives the top step 2. The thresholds must be in ascending order.
    int StepOf(int total) const {
        for (int step = 0; step < Top(); ++step) {
            if (thresholds[step] <= total && total < thresholds[step + 1]) return step;
        }
        return Top();
    }
    // At the top there is no further level, so the top's own threshold comes back: with 0, 100 and
    // 300, step 1 and step 2 both give 300. Callers tell the two apart by the full flag.
    int NextThreshold(int step) const { return thresholds[std::min(step + 1, Top())]; }
};

// Each amount is scaled by itself and loses its fraction, so 25 at a factor of 1.5 becomes 37.
std::vector<int> MoneyAtThisDifficulty(const std::string& list) {
    const float factor = RoleManager::Instance().GetCurDifficultyActConsumeMultiFix();
    std::vector<int> amounts = CommonUtil::SplitCfgOneDepth(list);
    for (int& amount : amounts) amount = Arithmetic::Truncate(static_cast<float>(amount) * factor);
    return amounts;
}

// Both the thresholds and the extra cost a play follow the difficulty, while the award bonuses do
// not. The same total can therefore stand for another level when the factor changes.
Ladder VipLadder(int gameId) {
    const GameSetting& game = OrBlank(DataTable::FindGameSetting(gameId));
    return {Utf8::Split(game.vipLevel, '|'), MoneyAtThisDifficulty(game.vipUpgradeMoney),
            MoneyAtThisDifficulty(game.curVipLevelPlayNeedMoney), CommonUtil::SplitCfgOneDepth(game.vipAddAward)};
}

// Strength figures are taken from the table as they are, without the difficulty factor that
// VipLadder applies to money.
Ladder ProficiencyLadder(int gameId) {
    const GameSetting& game = OrBlank(DataTable::FindGameSetting(gameId));
    return {Utf8::Split(game.proficientLevel, '|'), CommonUtil::SplitCfgOneDepth(game.proficientUpgradeStrength),
            CommonUtil::SplitCfgOneDepth(game.curProLevelPlayNeedStrength),
            CommonUtil::SplitCfgOneDepth(game.proficientAddAward)};
}

// A negative step stands for a level that is not on the ladder and yields data with only its type
// set. For other steps the level list must not be empty, because front() and back() are read for
// the lowest and highest level.
PlayGameData VipStep(const Ladder& ladder, int step) {
    PlayGameData data{.vipType = GameVipType::Vip};
    if (step < 0) return data;
    data.vipLevel = CommonUtil::ToInt32(EntryAt(ladder.levels, step));
    data.playNeedMoney = EntryAt(ladder.extraCosts, step);
    data.curLevelNeedMoney = EntryAt(ladder.thresholds, step);
    data.vipAddAward = EntryAt(ladder.bonuses, step);
    data.minVip = CommonUtil::ToInt32(ladder.levels.front());
    data.maxVip = CommonUtil::ToInt32(ladder.levels.back());
    return data;
}

PlayGameData ProficiencyStep(const Ladder& ladder, int step) {
    PlayGameData data{.vipType = GameVipType::Proficient};
    if (step < 0) return data;
    data.proficiencyLevel = EntryAt(ladder.levels, step);
    data.playNeedStrength = EntryAt(ladder.extraCosts, step);
    data.curProficientNeedStrength = EntryAt(ladder.thresholds, step);
    data.proficientAddAward = EntryAt(ladder.bonuses, step);
    data.minProficient = ladder.levels.front();
    data.maxProficient = ladder.levels.back();
    return data;
}

// From a table's kind|id|count.
AwardData ToAward(const std::vector<int>& entry, int extra) {
    // The sum is held at zero before the cast, since a negative int would turn into an enormous
    // unsigned count. A table count of 5 with an extra of -8 gives 0.
    return {static_cast<AwardType>(EntryAt(entry, 0)), EntryAt(entry, 1),
            static_cast<std::uint64_t>(std::max(0, EntryAt(entry, 2) + extra))};
}

// The first entry that matches both type and id is the answer, and a cost that is not in the list
// counts as 0.
int CountOf(const std::vector<AwardData>& costs, AwardType type, int id) {
    for (const AwardData& cost : costs) {
        if (cost.awardType == type && cost.awardId == id) return static_cast<int>(cost.awardCount);
    }
    return 0;
}

// A game without an entry starts from 0. The sum is made in 64 bits and only then brought into the
// stored range, so a long-played game stops at the limit and does not wrap round.
void AddToTotal(PairList::List& totals, int gameId, std::int64_t spent) {
    PairList::Set(totals, gameId, Arithmetic::Saturate(PairList::Find(totals, gameId).value_or(0) + spent));
}

// The multiplier is 64 bits wide so that its product with a cost cannot overflow an int before
// AddToTotal limits it.
void IncreasePlayGameProperty(int gameId, const PlayGameData& proficientData, const PlayGameData& vipData,
                              std::int64_t beiShu) {
    RoleData::ActivityData& activity = RoleDataModel::Instance().GetActivityData();
    AddToTotal(*activity.mutable_gameproficientlist(), gameId, beiShu * proficientData.proficientTotalConsume);
    AddToTotal(*activity.mutable_gameviplevel(), gameId, beiShu * vipData.moneyTotalConsume);
}

}  // namespace

// Starts from the total spent on this game, 0 if it was never played, and adds to the step's
// figures what only the running total can tell: the amount used, the next threshold and whether
// the top is reached.
PlayGameData RoleManager::GetPlayGameVipData(int gameId) {
    const Ladder ladder = VipLadder(gameId);
    const int total = PairList::Find(RoleRecord().curactivitydata().gameviplevel(), gameId).value_or(0);
    const int step = ladder.StepOf(total);
    PlayGameData data = VipStep(ladder, step);
    data.totalUsedMoney = total;
    data.nextLevelNeedMoney = ladder.NextThreshold(step);
    data.fullVip = step == ladder.Top();
    return data;
}

PlayGameData RoleManager::GetPlayGameProficientData(int gameId) {
    const Ladder ladder = ProficiencyLadder(gameId);
    const int total = PairList::Find(RoleRecord().curactivitydata().gameproficientlist(), gameId).value_or(0);
    const int step = ladder.StepOf(total);
    PlayGameData data = ProficiencyStep(ladder, step);
    data.totalUsedStrength = total;
    data.nextLevelNeedStrength = ladder.NextThreshold(step);
    data.fullStgrength = step == ladder.Top();
    return data;
}

// The level is looked up by its decimal text, as the table's levels are kept as strings. The
// running total plays no part here, so the used amount, next threshold and full flag are left
// unset.
PlayGameData RoleManager::GetPlayGameVipDataByLevel(int gameId, int level) {
    const Ladder ladder = VipLadder(gameId);
    return VipStep(ladder, IndexOf(ladder.levels, std::to_string(level)));
}

PlayGameData RoleManager::GetPlayGameProficientDataByLevel(int gameId, const std::string& level) {
    const Ladder ladder = ProficiencyLadder(gameId);
    return ProficiencyStep(ladder, IndexOf(ladder.levels, level));
}

// The extra is chosen by the entry's id alone: the strength entry gets the proficiency step's
// extra and the money entry the vip step's. A base cost of 10 strength with an extra of 3 becomes
// 13, and other entries keep their base count. An unknown game costs nothing.
std::vector<AwardData> RoleManager::CalcConsume(int gameId, const PlayGameData& vipData,
                                                const PlayGameData& strengthData) {
    const GameSetting* game = DataTable::FindGameSetting(gameId);
    if (!game) return {};
    std::vector<AwardData> costs;
    for (const std::vector<int>& entry : CommonUtil::SplitCfg(game->baseConsume)) {
        int extra = 0;
        if (EntryAt(entry, 1) == SettingIdConstant::Property_Strenth) extra = strengthData.playNeedStrength;
        if (EntryAt(entry, 1) == SettingIdConstant::moneyId) extra = vipData.playNeedMoney;
        costs.push_back(ToAward(entry, extra));
    }
    return costs;
}

AwardData RoleManager::CalcGameAward(int gameId, const PlayGameData& vipData, const PlayGameData& strengthData) {
    const GameSetting& game = OrBlank(DataTable::FindGameSetting(gameId));
    AwardData award =
        ToAward(CommonUtil::SplitCfgOneDepth(game.baseAward), vipData.vipAddAward + strengthData.proficientAddAward);
    // PatControl counts from 1, with 0 for no pet, hence the minus one. The buff is a percentage:
    // 20 turns an award of 11 into 13.2, which is cut to 13.
    if (const int pet = HouseManage::S->PatControl; pet > 0) {
        const float petBuff = CommonUtil::ToFloat(HouseManage::S->GetJiajuBuff(JiajuType::Pat, pet - 1));
        award.awardCount = Arithmetic::Truncate((1 + petBuff * 0.01F) * static_cast<float>(award.awardCount));
    }
    return award;
}

// Both data are taken by value because the totals consumed are written into these copies, leaving
// the caller's untouched.
void RoleManager::PlayGame(int gameId, PlayGameData proficientData, PlayGameData vipData, int beiShu,
                           int additionalLight) {
    // Award and costs are worked out before the running totals move, so a play that reaches a new
    // level is still priced at the level passed in.
    const int award = static_cast<int>(CalcGameAward(gameId, vipData, proficientData).awardCount);
    const std::vector<AwardData> costs = CalcConsume(gameId, vipData, proficientData);
    vipData.moneyTotalConsume = CountOf(costs, AwardType::Item, SettingIdConstant::moneyId);
    proficientData.proficientTotalConsume = CountOf(costs, AwardType::Property, SettingIdConstant::Property_Strenth);

    Main::SubMoney(vipData.moneyTotalConsume);
    Role::SetEnegy(Role::Enegy() - proficientData.proficientTotalConsume);
    Role::SetLight(Role::Light() + additionalLight + beiShu * award);
    IncreasePlayGameProperty(gameId, proficientData, vipData, beiShu);
    // Raised last, so that listeners find the money, energy, light and totals already updated.
    EventCenter::Call<EventDef::PlayGamePanel>({.type = TheMessageType::PlaySingleGame, .gameId = gameId});
}
