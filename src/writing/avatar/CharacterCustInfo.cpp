/*
 * Turns an avatar record into a flat value and back, and that value into JSON and back. Both JSON
 * writers share ToObject, so a single avatar and a list entry have the same shape, and FromJson
 * reads the same keys. Part kinds outside 0 to 14 are logged and dropped on the way in, and logged
 * and left alone on the way out.
 */
#include "writing/avatar/CharacterCustInfo.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "records/RoleInfo.pb.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/JsonText.h"
#include "shell/util/Utf8.h"

namespace {

using Json = nlohmann::ordered_json;

std::string KeyOf(int kind) {
    return "_" + std::to_string(kind);
}

Json ToObject(const CharacterCustInfo& info) {
    Json object = Json::object();
    // ordered_json keeps insertion order, so these assignments and the loop fix the order of the
    // keys in the text.
    object["Name"] = info.Name;
    object["gender"] = info.gender;
    for (int kind = 0; kind < CharacterCustInfo::kPartKinds; ++kind) {
        const auto& value = info.parts.at(kind);
        object[KeyOf(kind)] = value ? Json(*value) : Json(nullptr);
    }
    return object;
}

}  // namespace

// When two parts of the record share a kind, the later one overwrites the earlier.
CharacterCustInfo::CharacterCustInfo(const RoleData::CharacterCustData& avatar, std::string name)
    : Name(std::move(name)), gender(avatar.gender()) {
    for (const RoleData::CharacterCustPartData& part : avatar.custparts()) {
        if (part.type() < 0 || part.type() >= kPartKinds) {
            Log::Error("不包含的类型：{}", part.type());
            continue;
        }
        // Setting 12 with icon hair_3 and colour #FF0000 becomes "12|hair_3|#FF0000", the order in
        // which ConvertData reads it back.
        parts.at(part.type()) = fmt::format("{}|{}|{}", part.settingid(), part.iconname(), part.colorhex());
    }
}

void CharacterCustInfo::ConvertData(RoleData::CharacterCustData& avatar) const {
    avatar.set_gender(gender);
    for (RoleData::CharacterCustPartData& part : *avatar.mutable_custparts()) {
        // The range test comes first because parts.at throws for an index outside the array.
        const bool known = part.type() >= 0 && part.type() < kPartKinds;
        const std::vector<std::string> pieces =
            known && parts.at(part.type()) ? Utf8::Split(*parts.at(part.type()), '|') : std::vector<std::string>{};
        if (pieces.size() < 3) {
            Log::Error("不包含的类型：{}", part.type());
            continue;
        }
        part.set_settingid(CommonUtil::ToInt32(pieces[0]));
        part.set_iconname(pieces[1]);
        part.set_colorhex(pieces[2]);
    }
}

std::string CharacterCustInfo::ToJson() const {
    return ToObject(*this).dump();
}

std::optional<CharacterCustInfo> CharacterCustInfo::FromJson(std::string_view json) {
    const Json object = JsonText::Parse(json);
    if (!object.is_object()) return std::nullopt;
    CharacterCustInfo info;
    // A missing key or one of the wrong type keeps the default: an empty name, gender 0, no part.
    if (const auto name = object.find("Name"); name != object.end() && name->is_string()) info.Name = *name;
    if (const auto gender = object.find("gender"); gender != object.end() && gender->is_number_integer()) {
        info.gender = gender->get<int>();
    }
    for (int kind = 0; kind < kPartKinds; ++kind) {
        const auto value = object.find(KeyOf(kind));
        if (value != object.end() && value->is_string()) info.parts.at(kind) = value->get<std::string>();
    }
    return info;
}

std::string CharacterCustInfo::ListToJson(const std::vector<CharacterCustInfo>& avatars) {
    Json list = Json::array();
    for (const CharacterCustInfo& avatar : avatars) list.push_back(ToObject(avatar));
    return list.dump();
}
