#pragma once

#include <string>

namespace RoleData {
class NovelCharacterData;
class ThemeNovelData;
}  // namespace RoleData

// The shared helpers that apply game rules, and so read the tables, the role or the running serial.
namespace CommonUtil {

// The author title for a fan count, and the sprite path of its head frame.
std::string GetRoleTitleNameByFansNum(double fans);
std::string GetRoleTitleHeadFrameByFansNum(double fans);

// The ability tier, 1 to 7 plus `offset`, of a skill level on a site. Only the whole-number form minds the difficulty.
int GetZhanLi(int star, int netSettingId, int offset);
double GetZhanLi(double star, int netSettingId, int offset);

// Family name first, except for an English name.
std::string GetCharacterFullNameByNovelCharacterData(const RoleData::NovelCharacterData& character);
// A random popularity factor for the novel's index-th character; the first two are favoured.
float GetCharacterBelikedModsByIndex(int index);
// Rebuilds the stage lines of a ready-made novel from its table row.
void SetThemeNovelCharacterStageLines(RoleData::ThemeNovelData& themeNovel);

}  // namespace CommonUtil
