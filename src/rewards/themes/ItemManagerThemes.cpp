/*
 * Holds the part of ItemManager that deals with theme cards: how far a card can be upgraded, what
 * that costs, and how many stars a theme has for a book type. Levels are paid for with copies of
 * the card and with money, and the copies are not removed from the stack: SpareCopies works out
 * what is left by subtracting what the reached levels took. UpgradeTheme ties these together, then
 * tells the panels and saves. The star queries read the same cards and add the house's bonus.
 */
#include "rewards/items/ItemManager.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/saves/ArchiveMgr.h"
#include "home/state/HouseManage.h"
#include "records/RoleInfo.pb.h"
#include "rewards/items/ItemRow.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

using RoleData::ItemData;

namespace {

constexpr int mainThemeWeight = 50;
constexpr int subThemeWeight = 30;
constexpr std::array bookTypeNames{"古代", "爱情", "科幻", "恐怖", "写实", "推理", "异世", "犯罪"};

// The card's copies beyond those that the levels up to `level` took.
int SpareCopies(const ItemData& card, const std::vector<int>& copiesPerLevel, int level) {
    // The clamp keeps the sum inside the list for any level. With 1, 2 and 4 copies per level, a
    // card at level 2 with a count of 5 has 5 - (1 + 2) = 2 to spare.
    const int levels = std::clamp(level, 0, static_cast<int>(copiesPerLevel.size()));
    // A count read from a save may be any 64-bit number.
    const auto held =
        static_cast<std::int64_t>(std::min<std::uint64_t>(card.count(), std::numeric_limits<std::int64_t>::max()));
    return Arithmetic::Subtract(Arithmetic::Saturate(held),
                                std::accumulate(copiesPerLevel.begin(), copiesPerLevel.begin() + levels, 0));
}

// Gives `count` different book types a star, and answers which.
std::vector<int> AddRandomStars(RoleData::ThemeData& theme, int count) {
    // Shuffling the indices and keeping the first few means that no type is picked twice. A count
    // above the number of types gives each type one star, and a negative one gives none.
    std::vector<int> types(theme.starlevel_size());
    std::iota(types.begin(), types.end(), 0);
    CommonUtil::Shuffle(types).resize(std::clamp(count, 0, theme.starlevel_size()));
    for (const int type : types) theme.set_starlevel(type, Arithmetic::Add(theme.starlevel(type), 1));
    return types;
}

}  // namespace

// Finds the card by the theme id in its item's param, not by the item's own id, and takes the
// first match. The pointer leads into the inventory itself, so a change made through it changes
// the card. Null means that there is no inventory or no such card.
RoleData::ThemeData* ItemManager::GetThemeData(int themeId) {
    RoleData::ItemModel* inventory = Inventory(false);
    if (!inventory) return nullptr;
    for (ItemData& stack : *inventory->mutable_itemdatalist()) {
        const ItemSetting* item = DataTable::FindItemSetting(stack.settingid());
        if (item && ItemRow::Kind(*item) == ItemType::Theme && CommonUtil::ToInt32(item->param) == themeId) {
            return stack.mutable_themedata();
        }
    }
    return nullptr;
}

int ItemManager::FindThemeCanReachLevel(const ItemData& card, const FitSetting& theme) {
    const std::vector<int> copiesPerLevel = CommonUtil::SplitCfgOneDepth(theme.level);
    const int spare = SpareCopies(card, copiesPerLevel, card.themedata().curlevel());
    // The result is the index of the first entry that the spare copies do not cover, each entry
    // being held against the full spare count. With 1, 2 and 4 copies per level, a card at level 1
    // with a count of 4 has 3 to spare; 1 and 2 are covered and 4 is not, so the answer is 2. If
    // all are covered, it is the length of the list.
    const auto outOfReach = std::ranges::find_if(copiesPerLevel, [&](int copies) { return spare < copies; });
    return static_cast<int>(outOfReach - copiesPerLevel.begin());
}

ThemeLevelRange ItemManager::FindCurThemeLevelRangeCount(const ItemData& card, int themeId, int level) {
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    if (!theme) return {};
    const std::vector<int> copiesPerLevel = CommonUtil::SplitCfgOneDepth(theme->level);
    const bool hasNext = level >= 0 && level < std::ssize(copiesPerLevel);
    // A needed value of -1 says that there is no next level. With 1, 2 and 4 copies per level,
    // level 1 and a count of 4 give 3 held and 2 needed.
    return {.held = static_cast<float>(SpareCopies(card, copiesPerLevel, level)),
            .needed = hasNext ? static_cast<float>(copiesPerLevel[level]) : -1};
}

int ItemManager::ThemeUpgradeConsume(const ItemData& card, const FitSetting& theme) {
    const std::vector<int> costs = CommonUtil::SplitCfgOneDepth(theme.upgradeConsume);
    // Levels 0 and 1 both pay the first cost, level 2 the second and so on.
    const int index = std::max(card.themedata().curlevel(), 1) - 1;
    if (index >= std::ssize(costs)) {
        Log::Info("题材已满级！");
        // A negative cost means that no upgrade is left to buy. Callers must test for it before
        // using the number as a price.
        return -1;
    }
    // The fraction is dropped after the difficulty factor: 75 at a factor of 1.5 costs 112.
    return Arithmetic::Truncate(static_cast<float>(costs[index]) *
                                RoleManager::Instance().GetCurDifficultyThemeConsumeMultiFix());
}

void ItemManager::UpgradeTheme(const FitSetting& theme, const ItemData& card, int starCount) {
    // The card is looked up again by its onlyid, so that the checks and the changes apply to the
    // one in the inventory even if the caller passed a copy.
    ItemData* stored = FindItemByOnlyId(card.onlyid());
    if (!stored || stored->themedata().curlevel() >= FindThemeCanReachLevel(*stored, theme)) return;
    const int cost = ThemeUpgradeConsume(*stored, theme);
    // The last check before anything changes. A refused upgrade leaves the money, the level and
    // the stars as they were.
    if (cost < 0 || Main::Money() < cost) return;

    Main::SubMoney(cost);
    RoleData::ThemeData& data = *stored->mutable_themedata();
    data.set_curlevel(data.curlevel() + 1);
    // Building the message is also what adds the stars, so it has to come before the best type is
    // worked out below.
    const FitUpgradeMessage message{.upgradeIndexList = AddRandomStars(data, starCount), .onlyId = stored->onlyid()};
    // The advice follows the card's best type, which an upgrade never lowers.
    const int best = data.starlevel().empty() ? 0 : *std::ranges::max_element(data.starlevel());

    EventCenter::Call<EventDef::RefreshNetRecommendOnUpgradePanel>(best);
    EventCenter::Call<EventDef::AccomplishThemeUpgradeToUpgradePanel>(message);
    EventCenter::Call<EventDef::AccomplishThemeUpgradeToKnapsackPanel>(message);
    // Comes last, when the money, level and stars have all been changed. Without an archive
    // manager the upgrade still stands, but no save is made here.
    if (ArchiveMgr::S) ArchiveMgr::S->AutoSave("题材升级后");
}

int ItemManager::GetFitStar(int fitId, int typeId) {
    const RoleData::ThemeData* card = GetThemeData(fitId);
    // A theme without a card, or a type outside the card's list, counts as 0 stars. The house's
    // bonus is added even then.
    const int cardStars = card && typeId >= 0 && typeId < card->starlevel_size() ? card->starlevel(typeId) : 0;
    return cardStars + (HouseManage::S ? HouseManage::S->GetExtraFitStar(fitId) : 0);
}

// A weighted average in whole numbers. A main theme with 4 stars and two sub-themes with 2 and 3
// give 200 + 60 + 90 = 350, divided by 50 + 30 + 30 = 110, which is 3. Without sub-themes the
// result is the main theme's own count.
int ItemManager::GetFitStarByAllTheme(int mainFitId, int typeId, const std::vector<int>& subThemeIds) {
    int weighted = mainThemeWeight * GetFitStar(mainFitId, typeId);
    for (const int id : subThemeIds) weighted += subThemeWeight * GetFitStar(id, typeId);
    return weighted / (mainThemeWeight + subThemeWeight * static_cast<int>(subThemeIds.size()));
}

int ItemManager::GetFitStarByAllThemeAndSubThemeToChoose(int mainFitId, int typeId, int candidateId,
                                                         const std::vector<int>& subThemeIds) {
    // Works on a copy, so trying out a candidate leaves the caller's choice of sub-themes
    // unchanged. The candidate then weighs as much as any other sub-theme.
    std::vector<int> withCandidate = subThemeIds;
    withCandidate.push_back(candidateId);
    return GetFitStarByAllTheme(mainFitId, typeId, withCandidate);
}

std::string ItemManager::GetThemeRarity(ThemeRarity rarity) {
    switch (rarity) {
        case ThemeRarity::Common:
            return "普通";
        case ThemeRarity::Rare:
            return "稀有";
        case ThemeRarity::Legend:
            return "传奇";
        default:
            return "";
    }
}

std::string ItemManager::GetBookTypeNameByIndex(int index) {
    // An index outside the list gives an empty name.
    return index >= 0 && index < std::ssize(bookTypeNames) ? bookTypeNames[index] : "";
}
