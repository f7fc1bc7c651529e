#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/util/GameEnums.h"

struct CharacterCustSetting;
namespace RoleData {
class CharacterCustData;
}

// The rules of an avatar's parts, as values: which part follows which, which kinds the editor offers, and where a
// colour is kept. Every function takes a complete record (see RoleDataModel::FillAllAvailableCharacterCustData).
namespace AvatarRules {

// A new complete record of that gender, every part at its first picture and colour.
RoleData::CharacterCustData NewAvatar(int gender);

// The kinds that have a row of their own in the editor, in the editor's order.
std::vector<CharacterCustType> EditorKinds(int gender);

// Puts the parts-table row on its part. A bound part takes the row at the same position of its own list.
void ChangePartIcon(RoleData::CharacterCustData& avatar, const CharacterCustSetting& row);
// Draws a new picture for every kind the editor offers; colours stay.
void DrawRandomParts(RoleData::CharacterCustData& avatar);

// Colours. A kind is coloured in the editor when it, or the part bound to it, takes a tint; the eye's colour lives
// in the pupil.
bool HasColourRow(CharacterCustType kind, int gender);
// The colour the editor shows for that kind: its own when it takes a tint, else the bound part's.
std::string ShownColour(const RoleData::CharacterCustData& avatar, CharacterCustType kind);
// Stores the colour in the kind's part and in its bound part, in each that takes a tint. Answers the kinds changed.
std::vector<CharacterCustType> SetColour(RoleData::CharacterCustData& avatar, CharacterCustType kind,
                                         const std::string& colour);

// The picture of a part: "ICON/characterCustom/<kind>/<icon>", or empty for a part drawn as nothing.
std::string PartSprite(int kind, const std::string& iconName);

}  // namespace AvatarRules
