/*
 * Looks up a kind by type or by name. A miss gives a shared empty kind, static because it is
 * returned by reference, or None.
 */
#include "home/state/JiajuList.h"

#include "shell/util/SettingIdConstant.h"

const JiajuList::Kind& JiajuList::Of(JiajuType type) const {
    static const Kind none;
    const auto found = kinds.find(type);
    return found == kinds.end() ? none : found->second;
}

JiajuType FurnitureTypeOf(const std::string& name) {
    const auto& types = SettingIdConstant::JiaJuNameIdDic();
    const auto found = types.find(name);
    return found == types.end() ? JiajuType::None : found->second;
}
