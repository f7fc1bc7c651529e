#include "shell/helpers/TextFillers.h"

#include "engine/core/Log.h"

namespace UIUtil {

std::string FansCommentFilter(std::string_view) {
    engine::NotBuilt();
    return {};
}

std::string DirectorRefuseFilter(std::string_view) {
    engine::NotBuilt();
    return {};
}

std::string BulletFitter(std::string_view) {
    engine::NotBuilt();
    return {};
}

std::string ThemeNovelContentFilter(std::string_view, const std::vector<RoleData::NovelCharacterData>&) {
    engine::NotBuilt();
    return {};
}

std::string ThemeNovelContentFilter(std::string_view, const RoleData::ThemeNovelData&) {
    engine::NotBuilt();
    return {};
}

}  // namespace UIUtil
