/*
 * Builds avatar records and edits their parts, treating a kind and the kind bound to it as a pair.
 * Pictures are paired by their position in the two kinds' lists, and a colour goes to whichever of
 * the two takes a tint. DrawRandomParts works through ChangePartIcon, so random pictures stay
 * paired too. Lists and bindings depend on the record's gender, which must be set beforehand.
 */
#include "writing/avatar/AvatarRules.h"

#include <algorithm>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "records/RoleDataModel.h"
#include "records/RoleInfo.pb.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/PathConstant.h"

namespace AvatarRules {
namespace {

// Both ends are included. EditorKinds walks the integers between them, so a kind numbered outside
// this range is never offered.
constexpr int kFirstKind = static_cast<int>(CharacterCustType::Fringe);
constexpr int kLastKind = static_cast<int>(CharacterCustType::Tail);

// Finds a part without changing the record, for callers that hold it const. The pointer refers
// into the record, and is null when no part has that kind.
const RoleData::CharacterCustPartData* FindPart(const RoleData::CharacterCustData& avatar, CharacterCustType kind) {
    const auto& parts = avatar.custparts();
    const auto found = std::ranges::find(parts, static_cast<int>(kind), &RoleData::CharacterCustPartData::type);
    return found == parts.end() ? nullptr : &*found;
}

}  // namespace

RoleData::CharacterCustData NewAvatar(int gender) {
    RoleData::CharacterCustData avatar;
    avatar.set_gender(gender);
    // The fill is handed only the record, so the gender has to be in it already.
    RoleDataModel::FillAllAvailableCharacterCustData(avatar);
    return avatar;
}

std::vector<CharacterCustType> EditorKinds(int gender) {
    std::vector<CharacterCustType> kinds;
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        const auto type = static_cast<CharacterCustType>(kind);
        if (EnumUtil::IsDirectelyEditable(type, gender)) kinds.push_back(type);
    }
    // Being stable, the sort leaves kinds with equal sort values in enum order.
    std::ranges::stable_sort(kinds, {}, EnumUtil::GetEditSort);
    return kinds;
}

void ChangePartIcon(RoleData::CharacterCustData& avatar, const CharacterCustSetting& row) {
    const auto kind = static_cast<CharacterCustType>(CommonUtil::ToInt32(row.type));
    RoleData::CharacterCustPartData* part = RoleDataModel::FindPartDataByType(avatar, kind);
    if (!part) return;
    part->set_settingid(CommonUtil::ToInt32(row.id));
    part->set_iconname(row.iconName);

    const CharacterCustType bound = EnumUtil::GetBindingType(kind, avatar.gender());
    RoleData::CharacterCustPartData* follower = RoleDataModel::FindPartDataByType(avatar, bound);
    if (!follower) return;
    const int position = DataTable::GetTheIndexOfCharacterCustSettingByTypeAndSetting(kind, row);
    const auto& boundRows = DataTable::GetCharacterCustSettingsByTypeAndGender(bound, avatar.gender());
    // The row at index 2 of its list brings in index 2 of the bound list. When the row is not
    // found or the bound list is too short, the bound part keeps its picture, though the main part
    // has already changed.
    if (position < 0 || position >= static_cast<int>(boundRows.size())) return;
    const CharacterCustSetting& match = *boundRows[position];
    follower->set_settingid(CommonUtil::ToInt32(match.id));
    follower->set_iconname(match.iconName);
}

void DrawRandomParts(RoleData::CharacterCustData& avatar) {
    for (const CharacterCustType kind : EditorKinds(avatar.gender())) {
        const auto& rows = DataTable::GetCharacterCustSettingsByTypeAndGender(kind, avatar.gender());
        // An empty list has no valid index to draw, so the kind keeps its picture.
        if (rows.empty()) continue;
        // The upper bound is excluded: three rows draw 0, 1 or 2.
        ChangePartIcon(avatar, *rows[Random::Range(0, static_cast<int>(rows.size()))]);
    }
}

bool HasColourRow(CharacterCustType kind, int gender) {
    return EnumUtil::IsColorable(kind) || EnumUtil::IsColorable(EnumUtil::GetBindingType(kind, gender));
}

std::string ShownColour(const RoleData::CharacterCustData& avatar, CharacterCustType kind) {
    const CharacterCustType holder =
        EnumUtil::IsColorable(kind) ? kind : EnumUtil::GetBindingType(kind, avatar.gender());
    const RoleData::CharacterCustPartData* part = FindPart(avatar, holder);
    // White stands in when the record has no part of the holding kind.
    return part ? part->colorhex() : "#FFFFFF";
}

std::vector<CharacterCustType> SetColour(RoleData::CharacterCustData& avatar, CharacterCustType kind,
                                         const std::string& colour) {
    std::vector<CharacterCustType> changed;
    for (const CharacterCustType target : {kind, EnumUtil::GetBindingType(kind, avatar.gender())}) {
        RoleData::CharacterCustPartData* part = RoleDataModel::FindPartDataByType(avatar, target);
        // A kind that takes no tint is skipped and left out of the answer, but the loop still goes
        // on to its bound part.
        if (!part || !EnumUtil::IsColorable(target)) continue;
        part->set_colorhex(colour);
        changed.push_back(target);
    }
    return changed;
}

std::string PartSprite(int kind, const std::string& iconName) {
    if (iconName.empty()) return "";
    return fmt::format("{}{}/{}", PathConstant::characterCustIcon, kind, iconName);
}

}  // namespace AvatarRules
