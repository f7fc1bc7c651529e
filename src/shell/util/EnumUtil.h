#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/util/GameEnums.h"

// Fixed facts about the members of the game's enumerations. Every function answers for any value, including
// one from a save that names no member.
namespace EnumUtil {

// Avatar parts in the editor.
std::string ToIconName(CharacterCustType type);
std::string ToChineseName(CharacterCustType type);
// The position of the part's tab.
int GetEditSort(CharacterCustType type);
bool IsColorable(CharacterCustType type);
// The part's palette: colour codes joined by "|".
std::string ToAvailableColorHexStr(CharacterCustType type);

// How avatar parts relate. Gender 0 is male; every other value is female.
// The part that changes along with this one, or None.
CharacterCustType GetBindingType(CharacterCustType type, int gender);
bool IsDirectelyEditable(CharacterCustType type, int gender);
// The fixed drawing position next to the face layer, or -1 for a part without one.
int GetFixSiblingToFaceByCurType(CharacterCustType type);
bool ShowPlaitOnCustChooseIcon(CharacterCustType type);

// Nationalities.
std::string ToChinieseNationalityName(Nationality nationality);
// The member's name as the tables spell it ("CN"), and back.
std::string ToName(Nationality nationality);
std::optional<Nationality> ParseNationality(std::string_view name);

// Items and tasks.
std::string ToChinese(ItemType type);
// Can be used straight from the knapsack.
bool IsDirectllyUsable(ItemType type);
// Belongs to the account rather than to one role.
bool IsPublic(TaskBigType group);

// Gold-finger effects.
std::string ToChinese(GoldFingerEffectType effect);
bool WithPercent(GoldFingerEffectType effect);

// Treasure costs. An unknown rarity counts as three stars.
uint64_t GetTreatureSynthesisShardsCostNum(TreasureRarity rarity);
// Costs of the next star joined by "|", indexed by the treasure's current level.
std::string GetTreasureShardsCostStr(TreasureRarity rarity);
std::string GetTreasureGoldFingerCostStr(TreasureRarity rarity);
// Shards given for a duplicate.
int GetTreasureConvertedShardNumPer(TreasureRarity rarity);

}  // namespace EnumUtil
