#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rewards/items/ItemManager.h"

namespace RoleData {
class ItemData;
}
struct FitSetting;

// The rules of theme cards as values: their level display, the upgrade's refusals and rolls, when the super upgrade
// wants a video, and where the names of a book's themes go in the sub-theme window.
namespace ThemeCard {

ThemeRarity RarityOf(const FitSetting& theme);
// The entry count of the theme's copies list.
int TopLevel(const FitSetting& theme);

struct LevelShow {
    std::string text;  // "3/6", or "MAX" at the top level
    float fill = 0;
    bool atTop = false;
    bool upgradeable = false;  // Enough copies for the next level.
};
LevelShow ShowOf(const RoleData::ItemData& card, const FitSetting& theme, int level);

// Why an upgrade cannot go ahead, in the order asked; none when it can.
struct UpgradeState {
    bool animating = false;
    int level = 0;
    int topLevel = 0;
    int reachableLevel = 0;
    std::int64_t money = 0;
    std::int64_t cost = 0;
};
std::optional<std::string> Refusal(const UpgradeState& state);

// How many book types gain a star, for a roll from 1 to 100.
int TypesForRoll(int roll);
int TypesForSuperRoll(int roll);

// The super upgrade wants a video above this level; none for a rarity that always wants one.
bool SuperNeedsAd(ThemeRarity rarity, int level);
// The hint beside the super upgrade button, before coupons are counted.
std::string SuperHint(ThemeRarity rarity);
// The level from which the super upgrade is open.
int SuperUnlockLevel(ThemeRarity rarity);

// The highest star count of any book type on the card.
int HighestStars(const RoleData::ItemData& card);

// "选择第二主题" when the book has no sub-theme yet.
std::string ChoiceTip(int subThemes);
// For the main theme and then each sub-theme: whether its name row goes to the second line. The names' UTF-8 bytes
// are added up, and past `limitBytes` every later row moves down.
std::vector<bool> NameLines(const std::vector<std::string>& names, int limitBytes);

}  // namespace ThemeCard
