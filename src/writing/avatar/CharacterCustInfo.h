#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RoleData {
class CharacterCustData;
}

// An avatar written flat, as the preset characters' table and the contributors' export hold it: a label, the gender and
// one "settingId|iconName|#RRGGBB" text for each of the fifteen part kinds.
struct CharacterCustInfo {
    static constexpr int kPartKinds = 15;

    std::string Name;
    int gender = 0;
    std::array<std::optional<std::string>, kPartKinds> parts{};  // By part kind; none for a kind the record lacks.

    CharacterCustInfo() = default;
    CharacterCustInfo(const RoleData::CharacterCustData& avatar, std::string name);

    // Writes the flat form back into a record, part by part. A kind that is missing here, or a value of fewer than
    // three pieces, is logged and leaves that part as it was. Parts are never added or removed.
    void ConvertData(RoleData::CharacterCustData& avatar) const;

    // One object with the keys "Name", "gender", "_0" to "_14", in that order; a missing kind is null.
    std::string ToJson() const;
    // None when the text is no such object.
    static std::optional<CharacterCustInfo> FromJson(std::string_view json);
    static std::string ListToJson(const std::vector<CharacterCustInfo>& avatars);
};
