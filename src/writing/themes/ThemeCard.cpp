/*
 * Turns a theme's settings and a card's records into what the panels show and decide: progress
 * text, refusal reasons, star rolls and name rows. The functions keep no state of their own, and
 * callers draw the random rolls and pass them in. ShowOf relies on TopLevel and asks ItemManager
 * for the copies held and needed.
 */
#include "writing/themes/ThemeCard.h"

#include <algorithm>

#include "config/DataTable.h"
#include "records/RoleInfo.pb.h"
#include "shell/display/UIUtil.h"
#include "shell/util/CommonUtil.h"

namespace ThemeCard {

namespace {

// A roll up to 14 gives seven types, 15 to 54 gives six, and anything higher five.
constexpr int sevenTypesUpTo = 14;
constexpr int sixTypesUpTo = 54;
constexpr int eightTypesUpTo = 34;

}  // namespace

// A configured number outside 1 to 3 becomes None, so the cast cannot yield an unnamed rarity.
ThemeRarity RarityOf(const FitSetting& theme) {
    const int rarity = CommonUtil::ToInt32(theme.rarity);
    return rarity >= 1 && rarity <= 3 ? static_cast<ThemeRarity>(rarity) : ThemeRarity::None;
}

int TopLevel(const FitSetting& theme) {
    return static_cast<int>(CommonUtil::SplitCfgOneDepth(theme.level).size());
}

LevelShow ShowOf(const RoleData::ItemData& card, const FitSetting& theme, int level) {
    if (level >= TopLevel(theme)) return {.text = "MAX", .fill = 1, .atTop = true};
    const ThemeLevelRange range =
        ItemManager::Instance().FindCurThemeLevelRangeCount(card, CommonUtil::ToInt32(theme.id), level);
    // Text and upgradeable use whole copies while the bar keeps the fraction: 2.5 held of 4 needed
    // shows "2/4" with the bar at 0.625. A need of 0 leaves the bar empty and blocks the upgrade,
    // which also avoids a division by zero.
    const auto have = static_cast<std::int64_t>(std::max(range.held, 0.0F));
    const auto need = static_cast<std::int64_t>(range.needed);
    return {.text = fmt::format("{}/{}", have, need),
            .fill = need > 0 ? std::clamp(range.held / range.needed, 0.0F, 1.0F) : 0,
            .upgradeable = need > 0 && have >= need};
}

// The first failing check decides the message, so a card at the top level never complains about
// copies or money. A negative cost is refused whatever money there is.
std::optional<std::string> Refusal(const UpgradeState& state) {
    if (state.animating) return "题材正在升级中，请稍后再试！";
    if (state.level >= state.topLevel) return "当前已达最大等级";
    if (state.level >= state.reachableLevel) return "题材不够";
    if (state.cost < 0 || state.money < state.cost) return "钱不够";
    return std::nullopt;
}

int TypesForRoll(int roll) {
    if (roll <= sevenTypesUpTo) return 7;
    if (roll <= sixTypesUpTo) return 6;
    return 5;
}

int TypesForSuperRoll(int roll) {
    return roll <= eightTypesUpTo ? 8 : 7;
}

bool SuperNeedsAd(ThemeRarity rarity, int level) {
    switch (rarity) {
        case ThemeRarity::Common:
            return level > 4;
        case ThemeRarity::Rare:
            return level > 2;
        case ThemeRarity::Legend:
            // Only level 0 is free of the video here, and SuperUnlockLevel keeps the super upgrade
            // shut at that level.
            return level >= 1;
        default:
            return true;
    }
}

std::string SuperHint(ThemeRarity rarity) {
    switch (rarity) {
        case ThemeRarity::Common:
            return "普通题材5级以下可直接使用";
        case ThemeRarity::Rare:
            return "稀有题材3级以下可直接使用";
        default:
            return "";
    }
}

int SuperUnlockLevel(ThemeRarity rarity) {
    return rarity == ThemeRarity::None ? 0 : 1;
}

int HighestStars(const RoleData::ItemData& card) {
    const auto& stars = card.themedata().starlevel();
    // max_element on an empty list would return the end, which must not be read.
    return stars.empty() ? 0 : *std::ranges::max_element(stars);
}

std::string ChoiceTip(int subThemes) {
    return "选择第" + UIUtil::ChangeArabicToChinese(static_cast<std::int64_t>(subThemes) + 2) + "主题";
}

// With a limit of 30, names of 12, 12 and 9 bytes add up to 12, 24 and 33, so only the third moves
// down. The first name stays on the first line however long it is.
std::vector<bool> NameLines(const std::vector<std::string>& names, int limitBytes) {
    std::vector<bool> second;
    int bytes = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        bytes += static_cast<int>(names[i].size());
        second.push_back(i > 0 && bytes > limitBytes);
    }
    return second;
}

}  // namespace ThemeCard
