/*
 * Completes an avatar so that each part type from Fringe to Tail has an entry, then gives parts
 * without a picture or colour the first one on offer. Some parts are bound to another, and such a
 * follower is filled along with the part that leads it. Choices already made on a leading part are
 * kept.
 */
#include "config/DataTable.h"
#include "records/RecordList.h"
#include "records/RoleDataModel.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/EnumUtil.h"
#include "shell/util/Utf8.h"

using RoleData::CharacterCustData;
using RoleData::CharacterCustPartData;

namespace {

CharacterCustType TypeOf(const CharacterCustPartData& part) {
    return static_cast<CharacterCustType>(part.type());
}

void AddMissingParts(CharacterCustData& avatar) {
    constexpr int first = static_cast<int>(CharacterCustType::Fringe);
    constexpr int last = static_cast<int>(CharacterCustType::Tail);
    // Walks the enumeration by number, so a type placed outside Fringe to Tail would get no part
    // here.
    for (int type = first; type <= last; ++type) {
        if (!RoleDataModel::FindPartDataByType(avatar, static_cast<CharacterCustType>(type))) {
            avatar.add_custparts()->set_type(type);
        }
    }
}

// The part that changes whenever the player changes this one, or null.
CharacterCustPartData* FindFollower(CharacterCustData& avatar, CharacterCustType type) {
    // Only a directly editable part leads another; for the rest no binding is looked up.
    if (!EnumUtil::IsDirectelyEditable(type, avatar.gender())) return nullptr;
    return RoleDataModel::FindPartDataByType(avatar, EnumUtil::GetBindingType(type, avatar.gender()));
}

void UseFirstPicture(CharacterCustPartData& part, int gender) {
    // Without a row the part keeps its empty icon name, so a later fill tries again.
    if (const auto* row = DataTable::GetCharacterCustSettingByTypeAndIndex(TypeOf(part), 0, gender)) {
        part.set_settingid(CommonUtil::ToInt32(row->id));
        part.set_iconname(row->iconName);
    }
}

void UseFirstColour(CharacterCustPartData& part) {
    const CharacterCustType type = TypeOf(part);
    // A part that takes no colour gets white. A palette such as "#111111|#222222" gives its first
    // entry, "#111111".
    const std::string palette = EnumUtil::IsColorable(type) ? EnumUtil::ToAvailableColorHexStr(type) : "#FFFFFF";
    part.set_colorhex(Utf8::Split(palette, '|').front());
}

}  // namespace

CharacterCustPartData* RoleDataModel::FindPartDataByType(CharacterCustData& avatar, CharacterCustType type) {
    return FindRecord(*avatar.mutable_custparts(), &CharacterCustPartData::type, static_cast<int>(type));
}

void RoleDataModel::FillAllAvailableCharacterCustData(CharacterCustData& avatar) {
    // Must come before the loop, which holds pointers into the list and expects the followers to
    // be there.
    AddMissingParts(avatar);
    for (CharacterCustPartData& part : *avatar.mutable_custparts()) {
        CharacterCustPartData* follower = FindFollower(avatar, TypeOf(part));
        if (part.iconname().empty()) {
            UseFirstPicture(part, avatar.gender());
            // Replaces the follower's picture even if it had one, so that the pair starts from the
            // same index.
            if (follower) UseFirstPicture(*follower, avatar.gender());
        }
        // Tested apart from the picture, so a part with a picture but no colour keeps the picture.
        if (part.colorhex().empty()) {
            UseFirstColour(part);
            if (follower) UseFirstColour(*follower);
        }
    }
}
